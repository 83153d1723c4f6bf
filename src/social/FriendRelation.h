#pragma once

// The friendship experience between the player and one other player, with the level it
// reaches on the friendship curve.

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/ExperienceGainIncrement.h"
#include "economy/records/IExperienceDesc.h"

namespace tolvan {

class FriendRelation {
public:
    // Without a curve the relation has no levels and no upper bound: the total is only kept
    // at zero or above.
    FriendRelation(std::shared_ptr<const IExperienceDesc> curve, int64_t playerId, int32_t experience);

    // Adds a gain or a loss, held so that the total stays between 0 and the curve's top.
    void AddExp(int32_t delta);
    // The last change split into one step per level it touched, in level order.
    std::vector<ExperienceGainIncrement> DissectLevelUps() const;

    int32_t Level() const;
    int32_t MaxLevel() const;
    bool IsMaxed() const;
    const IExperienceDesc* Curve() const { return friendExpDesc.get(); }

    std::shared_ptr<const IExperienceDesc> friendExpDesc;
    int64_t PlayerId = 0;
    int32_t Experience = 0;
    int32_t LastExpDelta = 0;

private:
    int32_t MaxXp() const;
    mutable int32_t cachedLevel = -1;
};

}  // namespace tolvan
