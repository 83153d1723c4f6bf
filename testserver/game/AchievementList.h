#pragma once

// The player's achievement counters and collected achievements as the list the client
// mirrors: sent at login and after every achievement claim.

#include "protocol/AchievementListResponseModule.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

protocol::AchievementListResponseModule AchievementList(const PlayerState& player);

}  // namespace tolvan::testserver
