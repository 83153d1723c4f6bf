/*
 * Counts the own player's buildings and construction sites in one map by desc id, so a site and a
 * finished building of the same desc add to the same number. The public register and unregister
 * calls pass through Add and Remove, which ignore other owners and post the update event.
 */
#include "buildings/BuildingStatistics.h"

#include "buildings/BuildingView.h"
#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void BuildingStatistics::RegisterBuilding(const BuildingView& view) { Add(view.DescId(), view.OwnerId); }

void BuildingStatistics::UnregisterBuilding(const BuildingView& view) { Remove(view.DescId(), view.OwnerId); }

void BuildingStatistics::RegisterConstructionSite(int32_t buildingDescId, int64_t ownerId) {
    Add(buildingDescId, ownerId);
}

void BuildingStatistics::UnregisterContructionSite(int32_t buildingDescId, int64_t ownerId) {
    Remove(buildingDescId, ownerId);
}

int32_t BuildingStatistics::GetBuildingCount(int32_t descId) const {
    const auto found = buildingCountDictionary.find(descId);
    return found == buildingCountDictionary.end() ? 0 : found->second;
}

void BuildingStatistics::ClearData() {
    buildingCountDictionary.clear();
    Game::EventBus().Post<TolvanEvent::OnBuildingCountUpdated>();
}

void BuildingStatistics::Add(int32_t descId, int64_t ownerId) {
    if (ownerId != Game::Account().MyPlayerId) return;
    // An id not yet in the map starts at 0, so its first building makes the count 1.
    ++buildingCountDictionary[descId];
    Game::EventBus().Post<TolvanEvent::OnBuildingCountUpdated>();
}

void BuildingStatistics::Remove(int32_t descId, int64_t ownerId) {
    if (ownerId != Game::Account().MyPlayerId) return;
    const auto found = buildingCountDictionary.find(descId);
    if (found == buildingCountDictionary.end()) return;
    // The count never drops below 0, and the event is posted even when it was already there.
    if (found->second > 0) --found->second;
    Game::EventBus().Post<TolvanEvent::OnBuildingCountUpdated>();
}

}  // namespace tolvan
