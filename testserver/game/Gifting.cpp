/*
 * Works out the player's gift allowance from the gifting record and reports it to the client. The
 * level entry is looked up again for each question, so a level gained in play counts at once.
 */
#include "testserver/game/Gifting.h"

#include <algorithm>

#include "protocol/GiftsUpdateResponseModule.h"
#include "testserver/game/DesignRecords.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

nlohmann::json Gifting::LevelEntry(GameSession& session) {
    const nlohmann::json* record = session.World().Records().Find(GiftingConfigDescId);
    nlohmann::json found = nlohmann::json::object();
    if (record == nullptr) return found;
    // Each match replaces the one before, so entries must stand in ascending level: with levels 1,
    // 5 and 10, a player at 7 ends with 5.
    for (const nlohmann::json& entry : record->value("rewardsByLevel", nlohmann::json::array()))
        if (entry.value("level", 0) <= session.Player().Level) found = entry;
    return found;
}

std::int32_t Gifting::DailyLimit(GameSession& session) { return LevelEntry(session).value("dailyLimit", 0); }

std::int32_t Gifting::RewardPool(GameSession& session) { return LevelEntry(session).value("descId", 0); }

std::int32_t Gifting::GiftsLeft(GameSession& session) {
    const auto sent = static_cast<std::int32_t>(session.Player().GiftedToday.size());
    // Never negative: a limit of 3 with 5 gifted gives 0.
    return std::max(0, DailyLimit(session) - sent);
}

void Gifting::SendState(GameSession& session) {
    session.Send(protocol::GiftsUpdateResponseModule(session.Player().GiftedToday, GiftsLeft(session)));
}

}  // namespace tolvan::testserver
