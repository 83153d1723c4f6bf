#pragma once

#include <cstdint>
#include <vector>

#include "world/desc/ObjDesc.h"

namespace tolvan {

enum class Feature : int32_t { NPC_GIFTS = 0, PET_GIFTS = 1 };

class FeatureUnlock {
public:
    ::tolvan::Feature feature = ::tolvan::Feature::NPC_GIFTS;
    int32_t unlockLevel = 0;
};

// The player levels at which features open.
class FeatureUnlockDesc : public ObjDesc {
public:
    std::vector<FeatureUnlock> unlocks;

    // The level of the first entry for the feature, or -1.
    int32_t GetFeatureUnlockLevel(Feature feature) const {
        for (const FeatureUnlock& unlock : unlocks) {
            if (unlock.feature == feature) return unlock.unlockLevel;
        }
        return -1;
    }
    bool IsFeatureUnlocked(Feature feature, int32_t playerLevel) const {
        const int32_t level = GetFeatureUnlockLevel(feature);
        return level != -1 && playerLevel >= level;
    }
};

}  // namespace tolvan
