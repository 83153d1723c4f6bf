#pragma once

#include <cstdint>
#include <vector>

#include "economy/records/Price.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// Eye placement, each value from 0 to 1.
class EyeConfig {
public:
    float eyeDistance01 = 0.0f;
    float eyeHeight01 = 0.0f;
    float eyeSize01 = 0.0f;
    float eyeRotation01 = 0.0f;
};

// Mouth placement, each value from 0 to 1.
class MouthConfig {
public:
    float mouthX01 = 0.0f;
    float mouthY01 = 0.0f;
    float mouthSize01 = 0.0f;
    float mouthRotation01 = 0.0f;
};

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
