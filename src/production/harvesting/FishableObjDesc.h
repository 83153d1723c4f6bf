#pragma once

// The record of a fishing spot: a harvestable whose cast the fishing minigame times. A cast
// inside the perfect window draws from its own drop entries. Until the fishing spot has a
// view of its own, a spot runs the harvestable tap chain and interaction.

#include <vector>

#include "production/harvesting/HarvestableObjDesc.h"
#include "world/desc/DropTableEntry.h"

namespace tolvan {

class FishableObjDesc : public HarvestableObjDesc {
public:
    // Registers "Tolvan.FishableObjDesc" (once).
    static void RegisterType();

    float perfectCastWindow = 0.0f;
    float fullBarMoveTime = 0.0f;
    std::vector<DropTableEntry> perfectCastDropEntries;
};

}  // namespace tolvan
