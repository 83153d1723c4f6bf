/*
 * Holds a total within its curve and derives the level from it. Changes are clamped first, then
 * the level is recomputed, and the post comes last, so listeners see both in agreement.
 */
#include "economy/Experience.h"

#include <algorithm>

#include "economy/records/ExperienceUtils.h"

namespace tolvan {

Experience::Experience(std::shared_ptr<const IExperienceDesc> desc_) : desc(std::move(desc_)) {}

int32_t Experience::Clamped(int64_t total) const {
    // The inner max keeps the bounds in order, as std::clamp requires, even for a negative MaxXp.
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::max(0, desc->MaxXp())));
}

void Experience::SetExperience(int32_t total) {
    currentExperience = Clamped(total);
    CheckLevel();
    OnExperienceSet.Post(currentExperience);
}

ExperienceModification Experience::AddExperience(int32_t amount) {
    const int32_t previousLevel = level;
    const int32_t previousExperience = currentExperience;
    currentExperience = Clamped(int64_t{previousExperience} + amount);
    auto result = ExperienceModification::Result::ExperienceUnchanged;
    // At the curve's top, adding 50 clamps back to the same total: the result is
    // ExperienceUnchanged, and it is still posted.
    if (currentExperience != previousExperience)
        result = CheckLevel() ? ExperienceModification::Result::LevelUp : ExperienceModification::Result::LevelUnchanged;
    const ExperienceModification modification(result, previousLevel, level, previousExperience, currentExperience);
    OnExperienceModified.Post(modification);
    return modification;
}

bool Experience::CheckLevel() {
    const int32_t previous = level;
    level = desc->GetLevel(currentExperience);
    return level > previous;
}

float Experience::CurrentLevelProgress01() const {
    return ExperienceUtils::GetLevelProgress01(currentExperience, desc->Levels());
}

}  // namespace tolvan
