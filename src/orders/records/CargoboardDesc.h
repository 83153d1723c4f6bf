#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

// The pier: the boat of each position, the level from which it can be used, and the boat
// the first-time walkthrough sends off once more.
class CargoboardDesc : public ObjDesc {
public:
    std::vector<int32_t> cargoDescIds;
    int32_t tutorialCargoDescId = -1;
    int32_t unlockLevel = 0;

    // The player's level has reached the pier's.
    bool IsUnlocked() const;
};

}  // namespace tolvan
