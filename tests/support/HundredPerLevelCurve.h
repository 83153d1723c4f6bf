#pragma once

// The player's experience curve most tests stand on: level 1 from 0, then 100 per level up
// to level 10 (so level L starts at (L − 1) × 100 and 900 is the top).

#include <memory>

#include "economy/records/ExperienceDesc.h"
#include "world/desc/DesignDBConstants.h"

namespace tolvan::testing {

inline std::shared_ptr<ExperienceDesc> HundredPerLevelCurve() {
    auto curve = std::make_shared<ExperienceDesc>();
    curve->id = DesignDBConstants::ExperiencePlayerDescId;
    curve->maxLevel = 10;
    curve->levels.push_back({0});
    for (int level = 2; level <= 10; ++level) curve->levels.push_back({100});
    return curve;
}

}  // namespace tolvan::testing
