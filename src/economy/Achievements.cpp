#include "economy/Achievements.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void Achievements::UpdateAll(const protocol::AchievementListResponseModule& response) {
    Counters.clear();
    DuplicateEntries duplicates("Achievements", "counter");
    for (const auto& counter : response.counters) {
        if (!Counters.emplace(counter.descId, counter.counter).second) duplicates.Add(counter.descId);
    }
    duplicates.Report();
    Completed = std::set<int32_t>(response.completedAchievements.begin(), response.completedAchievements.end());
    Game::EventBus().Post<TolvanEvent::OnAchievementsUpdated>();
}

void Achievements::UpdateSingle(const protocol::AchievementCounterResponseModule& response) {
    Counters[response.descId] = response.counter;
    Game::EventBus().Post<TolvanEvent::OnAchievementsSingleUpdate>(response.descId);
}

int32_t Achievements::GetCounter(int32_t descId) const {
    auto found = Counters.find(descId);
    return found == Counters.end() ? 0 : found->second;
}

}  // namespace tolvan
