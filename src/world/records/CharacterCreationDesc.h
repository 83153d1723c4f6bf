#pragma once

#include <cstdint>
#include <vector>

#include "avatars/records/EyeConfig.h"
#include "avatars/records/MouthConfig.h"
#include "economy/records/Price.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// A ready-made character offered at creation.
class CharacterSelectionConfig {
public:
    bool isMale = false;
    int32_t skinColor = 0;
    int32_t hairColor = 0;
};

// What a new character may look like and what changing it later costs.
class CharacterCreationDesc : public ObjDesc {
public:
    Price characterChangePrice;
    std::vector<int32_t> fallbackCustomization;
    std::vector<int32_t> defaultMaleCustomization;
    std::vector<int32_t> defaultFemaleCustomization;
    EyeConfig defaultMaleEyeConfig;
    EyeConfig defaultFemaleEyeConfig;
    MouthConfig defaultMaleMouthConfig;
    MouthConfig defaultFemaleMouthConfig;
    std::vector<CharacterSelectionConfig> characterSelectionConfigs;
    std::vector<int32_t> characterCreationParts;
};

}  // namespace tolvan
