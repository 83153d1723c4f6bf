/*
 * Mirrors the server's achievement counters and completed set, and derives from them what can be
 * claimed, how far a bar is filled and where an achievement stands in its chain. Responses
 * overwrite the stored state and then post an event, so listeners read the new values. Targets,
 * prerequisites and the configured order come from design records looked up when needed; chains
 * are grouped by counter on first request and kept.
 */
#include "economy/Achievements.h"

#include <algorithm>
#include <string>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/records/AchievementConfigDesc.h"
#include "engine/app/Log.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Gives nullptr while there is no FrontEnd instance, so callers must check the result before using
// it.
template <typename T>
std::shared_ptr<T> Record(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<T>(descId) : nullptr;
}

void LogLoop(const AchievementDesc& desc) {
    engine::Debug::LogError("Achievements: the prerequisites of achievement " + std::to_string(desc.id) +
                            " form a loop; its chain ends there");
}

}  // namespace

void Achievements::UpdateAll(const protocol::AchievementListResponseModule& response) {
    Counters.clear();
    DuplicateEntries duplicates("Achievements", "counter");
    for (const auto& counter : response.counters) {
        // emplace keeps the first counter for an id; a later entry with the same id is only noted
        // for the duplicate report.
        if (!Counters.emplace(counter.descId, counter.counter).second) duplicates.Add(counter.descId);
    }
    duplicates.Report();
    Completed = std::set<int32_t>(response.completedAchievements.begin(), response.completedAchievements.end());
    Game::EventBus().Post<TolvanEvent::OnAchievementsUpdated>();
}

void Achievements::UpdateSingle(const protocol::AchievementCounterResponseModule& response) {
    // The old value must be read before it is overwritten below, since the announcement depends on
    // crossing the target. With a target of 10, going from 8 to 12 announces; the next update from
    // 12 to 15 does not.
    const int32_t before = GetCounter(response.descId);
    const std::shared_ptr<AchievementDesc> desc = Record<AchievementDesc>(response.descId);
    if (desc == nullptr) {
        // The counter is still the server's state to mirror; only its announcement needs the record.
        engine::Debug::LogError("Achievement with descId '" + std::to_string(response.descId) + "' is NULL");
    } else if (before < desc->counterValue && desc->counterValue <= response.counter) {
        engine::Debug::Log("Achievements: " + desc->descName() + " reached its target");
        // The callback runs before the new counter is stored, so GetCounter still returns the old
        // value inside it.
        if (SendAchievementCompleted()) SendAchievementCompleted()(*desc);
    }
    Counters[response.descId] = response.counter;
    Game::EventBus().Post<TolvanEvent::OnAchievementsSingleUpdate>(response.descId);
}

std::function<void(const AchievementDesc&)>& Achievements::SendAchievementCompleted() {
    // One function-local static serves all instances, and the reference lets a caller assign the
    // callback.
    static std::function<void(const AchievementDesc&)> send;
    return send;
}

int32_t Achievements::GetCounter(int32_t descId) const {
    auto found = Counters.find(descId);
    return found == Counters.end() ? 0 : found->second;
}

bool Achievements::IsClaimable(const AchievementDesc& desc) const {
    return GetCounter(desc.id) >= desc.counterValue && !IsCompleted(desc.id);
}

bool Achievements::HasAnyClaimableAchievement() const {
    for (const auto& [descId, counter] : Counters) {
        const std::shared_ptr<AchievementDesc> desc = Record<AchievementDesc>(descId);
        if (desc != nullptr && !IsCompleted(descId) && counter >= desc->counterValue) return true;
    }
    return false;
}

int64_t Achievements::GetCounterKey(CounterType counterType, int32_t paramDescId) {
    // The type fills the upper 32 bits and the parameter the lower 32: type 2 with parameter 5
    // gives 2 * 2^32 + 5 = 8589934597. Casting the parameter to uint32_t first keeps a negative
    // one from spreading its sign bits over the type.
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<int64_t>(counterType)) << 32 |
                                static_cast<uint32_t>(paramDescId));
}

Achievements::Chain Achievements::GetAchievementChain(const AchievementDesc& desc) {
    if (!chainsCached) CacheAchievementChains();
    const auto found = cachedAchievementChains.find(GetCounterKey(desc.counterType, desc.counterParam));
    if (found == cachedAchievementChains.end()) return {};
    // Sharing a counter key is not enough: desc must itself be in the chain, otherwise the result
    // is empty.
    for (const auto& member : found->second)
        if (member->id == desc.id) return found->second;
    return {};
}

void Achievements::CacheAchievementChains() {
    const std::shared_ptr<AchievementConfigDesc> config = Record<AchievementConfigDesc>(AchievementConfigDesc::DescId);
    // Built once: without the configuration there is nothing to wait for.
    chainsCached = true;
    if (config == nullptr) return;
    for (const DescIndex& entry : config->tabs) {
        const std::shared_ptr<AchievementDesc> desc = Record<AchievementDesc>(entry.descId);
        if (desc == nullptr) continue;
        cachedAchievementChains[GetCounterKey(desc->counterType, desc->counterParam)].push_back(desc);
    }
}

float Achievements::ProgressValue(int32_t counter, int32_t target) {
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(counter) / static_cast<float>(target), 0.0f, 1.0f);
}

int32_t Achievements::GetAchievementLevel(const AchievementDesc& desc) {
    // Starting with desc's own id catches a loop that leads back to the start. With 30 requiring
    // 20 and 20 requiring 10, achievement 30 gets level 2 and 10 gets level 0.
    std::set<int32_t> visited{desc.id};
    int32_t level = 0;
    for (int32_t previous = desc.prerequisite; previous > 0;) {
        if (!visited.insert(previous).second) {
            LogLoop(desc);
            break;
        }
        const std::shared_ptr<AchievementDesc> step = Record<AchievementDesc>(previous);
        // A prerequisite without a record ends the walk and is not counted.
        if (step == nullptr) break;
        ++level;
        previous = step->prerequisite;
    }
    return level;
}

int32_t Achievements::GetAchievementMaxLevel(const AchievementDesc& desc, int32_t level, const Chain& tabDescs) {
    std::set<int32_t> visited{desc.id};
    // Levels start at 0, so level + 1 counts the levels up to and including desc. For level 0 with
    // two successors the result is 3.
    int32_t maxLevel = level + 1;
    for (int32_t current = desc.id;;) {
        const AchievementDesc* next = nullptr;
        // The first candidate naming current as its prerequisite is followed; others with the same
        // prerequisite are ignored.
        for (const auto& candidate : tabDescs) {
            if (candidate->prerequisite != current) continue;
            next = candidate.get();
            break;
        }
        if (next == nullptr) break;
        if (!visited.insert(next->id).second) {
            LogLoop(desc);
            break;
        }
        ++maxLevel;
        current = next->id;
    }
    return maxLevel;
}

}  // namespace tolvan
