#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/ExperienceGainIncrement.h"
#include "economy/records/IExperienceDesc.h"

namespace tolvan {

// The outcome of one experience change.
struct ExperienceModification {
    enum class Result { ExperienceUnchanged = 0, LevelUnchanged = 1, LevelUp = 2 };

    ExperienceModification() = default;
    ExperienceModification(Result result_, int32_t previousLevel_, int32_t newLevel_, int32_t previousExperience_,
                           int32_t currentExperience_)
        : result(result_),
          newLevel(newLevel_),
          previousLevel(previousLevel_),
          previousExperience(previousExperience_),
          currentExperience(currentExperience_) {}

    Result result = Result::ExperienceUnchanged;
    int32_t newLevel = 1;
    int32_t previousLevel = 1;
    int32_t previousExperience = 0;
    int32_t currentExperience = 0;
    int32_t SourceObjectId = -1;

    // One step per level from the previous to the new level, each within its level.
    std::vector<ExperienceGainIncrement> CalculateIncrements(const IExperienceDesc& desc) const;

    // "ExpModification: LevelUp - newLevel: …, previousLevel: …, previousExperience: …, currentExperience: …".
    std::string ToString() const;
};

}  // namespace tolvan
