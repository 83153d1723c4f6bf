#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/events/IAnnouncementData.h"
#include "world/desc/ObjDesc.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

// Payload of `ToolLevelTooLow`: the tool kind and level something needs, and the record
// that needs it. Shown only while no other toast is on screen: a player tapping a tree
// again and again gets one toast, not a queue of them.
struct ToolLevelTooLowAnnouncementData : IAnnouncementData {
    bool OnlyShowIfNoOtherAnnouncementShown() const override { return true; }
    const char* TypeName() const override { return "ToolLevelTooLowAnnouncementData"; }

    ToolLevelTooLowAnnouncementData() = default;
    ToolLevelTooLowAnnouncementData(::tolvan::ToolType toolType, int32_t toolLevel, std::shared_ptr<const ObjDesc> desc)
        : ToolType(toolType), ToolLevel(toolLevel), Desc(std::move(desc)) {}

    ::tolvan::ToolType ToolType = ::tolvan::ToolType::NONE;
    int32_t ToolLevel = 0;
    std::shared_ptr<const ObjDesc> Desc;
};

}  // namespace tolvan
