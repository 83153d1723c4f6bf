#pragma once

#include <cstdint>

#include "economy/records/ExperienceUtils.h"
#include "economy/records/IExperienceDesc.h"

namespace tolvan {

// The level arithmetic every curve shares, over its own steps and highest level.
class ExperienceCurve : public IExperienceDesc {
public:
    int32_t GetLevel(int32_t experience) const override {
        return ExperienceUtils::GetLevel(experience, Levels(), MaxLevel());
    }
    int32_t GetExpForLevel(int32_t level) const override { return ExperienceUtils::GetExpForLevel(level, Levels()); }
    int32_t GetExpForLevelRelative(int32_t level) const override {
        return ExperienceUtils::GetExpForLevelRelative(level, Levels(), MaxLevel());
    }
    int32_t MaxXp() const override { return GetExpForLevel(MaxLevel()); }
};

}  // namespace tolvan
