/*
 * Builds the buff message from the player's saved end times and stock counts; it only reads that
 * state, so a buff past its end is left out but stays in the map.
 */
#include "testserver/game/FarmBuffStock.h"

#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

std::int64_t FarmBuffStock::DurationMs(const nlohmann::json& buff) {
    return static_cast<std::int64_t>(buff.value("duration", 0)) * MillisPerHour;
}

protocol::FarmBuffResponseModule FarmBuffStock::State(GameSession& session) {
    protocol::FarmBuffResponseModule state;
    const PlayerState& player = session.Player();
    for (const auto& [descId, endsAt] : player.FarmBuffs) {
        const nlohmann::json* buff = session.World().Records().Find(descId);
        if (buff == nullptr || endsAt <= session.Now()) continue;
        // The state keeps the end and the message carries the start: a 2 hour buff ending at
        // 10,000,000 began at 2,800,000.
        state.activeBuffs.emplace_back(descId, endsAt - DurationMs(*buff));
    }
    for (const auto& [descId, amount] : player.StoredFarmBuffs)
        if (amount > 0) state.storedBuffs.emplace_back(descId, amount);
    return state;
}

}  // namespace tolvan::testserver
