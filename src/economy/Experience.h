#pragma once

// The live state of one experience curve: a total held within the curve and the level it
// reaches. The player's experience and the event experience each keep one.

#include <cstdint>
#include <memory>

#include "core/events/LocalEvent.h"
#include "economy/ExperienceModification.h"
#include "economy/records/IExperienceDesc.h"

namespace tolvan {

class Experience {
public:
    // Level 1 at total 0.
    explicit Experience(std::shared_ptr<const IExperienceDesc> desc);

    // Stores the total clamped into [0, MaxXp] and recomputes the level.
    void SetExperience(int32_t total);
    // Adds to the total within [0, MaxXp]; an unchanged total keeps the level as it is.
    ExperienceModification AddExperience(int32_t amount);
    // Recomputes the level from the total; true when it rose.
    bool CheckLevel();

    int32_t CurrentExperience() const { return currentExperience; }
    int32_t CurrentLevel() const { return level; }
    const IExperienceDesc& Desc() const { return *desc; }
    bool IsMaxed() const { return level == desc->MaxLevel(); }
    float CurrentLevelProgress01() const;

    // With the stored total.
    LocalEvent<int32_t> OnExperienceSet;
    LocalEvent<ExperienceModification> OnExperienceModified;

private:
    int32_t Clamped(int64_t total) const;

    std::shared_ptr<const IExperienceDesc> desc;
    int32_t currentExperience = 0;
    int32_t level = 1;
};

}  // namespace tolvan
