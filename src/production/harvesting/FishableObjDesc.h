#pragma once

// The record of a fishing spot: a harvestable whose cast the fishing minigame times. A cast
// inside the perfect window draws from its own drop entries. Its view is the fishing
// minigame's, found by name (the minigame sits above the harvestables).

#include <string>
#include <vector>

#include "production/harvesting/HarvestableObjDesc.h"
#include "world/desc/DropTableEntry.h"

namespace tolvan {

class FishableObjDesc : public HarvestableObjDesc {
public:
    // Registers "Tolvan.FishableObjDesc" (once).
    static void RegisterType();
    std::string ViewType() const override { return "Tolvan.FishableObjView"; }

    float perfectCastWindow = 0.0f;
    float fullBarMoveTime = 0.0f;
    std::vector<DropTableEntry> perfectCastDropEntries;
};

}  // namespace tolvan
