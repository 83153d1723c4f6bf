#pragma once

// The cooking stations as the client is told them: a station's state, read with the clock
// (attempts come back once their cool-down has run out), and the dish a combination makes.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/ComboMinigameListResponseModule.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class GameSession;

class ComboKitchen {
public:
    static constexpr const char* RecordType = "Tolvan.ComboMinigameDesc";
    static constexpr std::int64_t MillisPerSecond = 1000;

    // The minigame's record, null when the id names none.
    static const nlohmann::json* Record(GameSession& session, std::int32_t descId);
    // The player's state of the station, made from its record on first use; the attempts
    // are back when their cool-down has ended.
    static ComboState& Of(GameSession& session, std::int32_t descId, const nlohmann::json& record);
    static protocol::ComboMinigameResponseModule Wire(std::int32_t descId, const ComboState& state);
    static void SendState(GameSession& session, std::int32_t descId, const nlohmann::json& record);
    // Every station of the records.
    static protocol::ComboMinigameListResponseModule List(GameSession& session);
    // The first dish of the record's list whose ingredients are these in any order, else
    // the record's failure dish.
    static std::int32_t DishOf(GameSession& session, const nlohmann::json& record, const std::vector<std::int32_t>& ingredients);
};

}  // namespace tolvan::testserver
