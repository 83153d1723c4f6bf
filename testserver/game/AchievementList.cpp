/*
 * Copies the player's achievement state into a new message, placing each counter before its desc
 * id although the player's entries have the id first.
 */
#include "testserver/game/AchievementList.h"

namespace tolvan::testserver {

protocol::AchievementListResponseModule AchievementList(const PlayerState& player) {
    protocol::AchievementListResponseModule list;
    for (const auto& [descId, counter] : player.AchievementCounters) list.counters.emplace_back(counter, descId);
    list.completedAchievements.assign(player.CompletedAchievements.begin(), player.CompletedAchievements.end());
    return list;
}

}  // namespace tolvan::testserver
