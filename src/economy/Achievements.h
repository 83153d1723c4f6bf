#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "economy/records/AchievementDesc.h"
#include "protocol/AchievementCounterResponseModule.h"
#include "protocol/AchievementListResponseModule.h"

namespace tolvan {

class AchievementConfigDesc;

// The achievement counters the server sends by desc id, the achievements already collected,
// and which ones can be claimed now. Claiming is the server's: its answer is a new list.
class Achievements {
public:
    using Chain = std::vector<std::shared_ptr<const AchievementDesc>>;

    Achievements() = default;

    // Replaces all counters and the completed set; posts `OnAchievementsUpdated`.
    void UpdateAll(const protocol::AchievementListResponseModule& response);
    // Sets one counter; posts `OnAchievementsSingleUpdate` with the desc id. Crossing the
    // target announces the achievement once.
    void UpdateSingle(const protocol::AchievementCounterResponseModule& response);

    bool IsCompleted(int32_t descId) const { return Completed.contains(descId); }
    int32_t GetCounter(int32_t descId) const;
    bool IsClaimable(const AchievementDesc& desc) const;
    bool HasAnyClaimableAchievement() const;
    // The achievements of the configuration counting the same thing, in configuration
    // order; none for a desc outside the configuration.
    Chain GetAchievementChain(const AchievementDesc& desc);
    static int64_t GetCounterKey(CounterType counterType, int32_t paramDescId);

    // The level of `desc` in its chain: the steps back through `prerequisite` (0 for the
    // first level). A prerequisite loop in the design data ends the walk where it closes,
    // logged, instead of hanging.
    static int32_t GetAchievementLevel(const AchievementDesc& desc);
    // level + 1 + the successors of `desc` among `tabDescs` (each naming the previous one
    // as its prerequisite), a loop ending the count where it closes.
    static int32_t GetAchievementMaxLevel(const AchievementDesc& desc, int32_t level, const Chain& tabDescs);

    // How full an achievement's bar shows: counter ÷ target within [0, 1]; a target of 0
    // or less (nothing to reach) shows full rather than dividing by it.
    static float ProgressValue(int32_t counter, int32_t target);

    // The announcement of a crossed target; the social feature installs it (it lives above
    // the economy). Unset, the crossing is only logged.
    static std::function<void(const AchievementDesc&)>& SendAchievementCompleted();

    std::map<int32_t, int32_t> Counters;
    std::set<int32_t> Completed;

private:
    void CacheAchievementChains();

    std::map<int64_t, Chain> cachedAchievementChains;
    bool chainsCached = false;
};

}  // namespace tolvan
