#pragma once

// A harvestable that several players harvest together: how many start it, the toast that
// asks for help, and the waiting poses of farmers that have joined.

#include <cstdint>
#include <string>

#include "production/harvesting/HarvestableObjDesc.h"

namespace tolvan {

class CoopHarvestableObjDesc : public HarvestableObjDesc {
public:
    // Registers "Tolvan.CoopHarvestableObjDesc" (once).
    static void RegisterType();

    int32_t playersRequired = 2;
    // Placeholders "playername" and "objectname".
    std::string coopHelpMessage;
    engine::AnimationClipRef waitingToInteractClipWithTool;
    engine::AnimationClipRef waitingToInteractClipNoTool;
    bool rotateToCamera = false;

    std::string ViewType() const override { return "Tolvan.CoopHarvestableObjView"; }
};

}  // namespace tolvan
