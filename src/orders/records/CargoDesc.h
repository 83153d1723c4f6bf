#pragma once

#include <cstdint>
#include <vector>

#include "economy/records/LevelLimits.h"
#include "economy/records/Price.h"
#include "orders/records/LevelScalingValues.h"
#include "world/desc/DescAmount.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// How the server mixes a boat's crates; the client keeps it only as read.
struct CargoCombinationEntry {
    int32_t requiredLevel = 0;
    std::vector<DescAmount> entries;
    float weight = 0.0f;
};

// One boat position of the pier: when and for what it unlocks, and how long it travels.
class CargoDesc : public ObjDesc {
public:
    int32_t unlockLevel = 0;
    Price unlockPrice;
    // Minutes away, by player level.
    LevelScalingValues returnTimer;
    bool autoUnlockForExistingPlayers = false;
    LevelLimits cargoAmounts;
    std::vector<CargoCombinationEntry> cargoCombinations;
    int32_t firstSlotOverrideRewardPoolDescId = -1;
};

}  // namespace tolvan
