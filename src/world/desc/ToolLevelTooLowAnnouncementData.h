#pragma once

#include <cstdint>
#include <memory>

#include "world/desc/ObjDesc.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

// Payload of `ToolLevelTooLow`: the tool kind and level something needs, and the record
// that needs it. Shown only while no other toast is on screen: a player tapping a tree
// again and again gets one toast, not a queue of them.
struct ToolLevelTooLowAnnouncementData {
    static constexpr bool OnlyShowIfNoOtherAnnouncementShown = true;

    ::tolvan::ToolType ToolType = ::tolvan::ToolType::NONE;
    int32_t ToolLevel = 0;
    std::shared_ptr<const ObjDesc> Desc;
};

}  // namespace tolvan
