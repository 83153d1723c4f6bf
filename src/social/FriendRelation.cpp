/*
 * Keeps one friendship's experience total within its bounds and derives level and progress steps
 * from it through a shared curve. AddExp changes the total and remembers the applied change;
 * DissectLevelUps later replays that change, so it describes only the latest one.
 */
#include "social/FriendRelation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tolvan {

FriendRelation::FriendRelation(std::shared_ptr<const IExperienceDesc> curve, int64_t playerId, int32_t experience)
    : friendExpDesc(std::move(curve)), PlayerId(playerId), Experience(experience) {}

int32_t FriendRelation::MaxXp() const {
    return friendExpDesc != nullptr ? friendExpDesc->MaxXp() : std::numeric_limits<int32_t>::max();
}

// With 90 points and a top of 100, a gain of 30 applies 10, and a loss of 200 applies -90.
// LastExpDelta holds that applied amount, so Experience minus LastExpDelta is the total before the
// call.
void FriendRelation::AddExp(int32_t delta) {
    // Worked in 64 bits: a server value near the int range must not wrap before the clamp.
    const int64_t clamped = std::clamp<int64_t>(delta, -int64_t{Experience}, int64_t{MaxXp()} - Experience);
    // Level() caches its result, so any change of Experience has to reset the cache.
    cachedLevel = -1;
    Experience = static_cast<int32_t>(Experience + clamped);
    LastExpDelta = static_cast<int32_t>(clamped);
}

int32_t FriendRelation::Level() const {
    if (cachedLevel < 0) cachedLevel = friendExpDesc != nullptr ? friendExpDesc->GetLevel(Experience) : 0;
    return cachedLevel;
}

int32_t FriendRelation::MaxLevel() const { return friendExpDesc != nullptr ? friendExpDesc->MaxLevel() : 0; }

// Without a curve this is false even at the int maximum that MaxXp() then returns.
bool FriendRelation::IsMaxed() const { return friendExpDesc != nullptr && Experience >= MaxXp(); }

// Example with levels 1, 2 and 3 starting at 0, 100 and 250: a gain of 250 that ends at 300 starts
// from 50. The steps run 50 to 100 on level 1, 0 to 150 on level 2 and 0 to 50 on level 3; the
// first two are flagged as level-ups.
std::vector<ExperienceGainIncrement> FriendRelation::DissectLevelUps() const {
    std::vector<ExperienceGainIncrement> steps;
    if (friendExpDesc == nullptr) return steps;
    const IExperienceDesc& curve = *friendExpDesc;
    int64_t x = int64_t{Experience} - LastExpDelta;
    int32_t level = curve.GetLevel(static_cast<int32_t>(x));
    int64_t rest = LastExpDelta;
    const int32_t after = Level();
    while (level <= after) {
        const int64_t start = curve.GetExpForLevel(level + 1);
        const int64_t width = curve.GetExpForLevelRelative(level + 1);
        const int64_t spent = std::min<int64_t>(rest, std::llabs(x - start));
        x += spent;
        const int64_t now = std::min<int64_t>(x - curve.GetExpForLevel(level), width);
        const int64_t before = std::max<int64_t>(0, now - spent);
        steps.push_back(ExperienceGainIncrement{level, static_cast<int32_t>(before), static_cast<int32_t>(now),
                                                static_cast<int32_t>(width), level < after});
        rest -= spent;
        ++level;
    }
    return steps;
}

}  // namespace tolvan
