#pragma once

// The player's farm buffs as the client is told them: the running ones with their start
// times and the ones held in stock.

#include <cstdint>

#include "protocol/FarmBuffResponseModule.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class GameSession;

class FarmBuffStock {
public:
    static constexpr std::size_t Slots = 3;
    static constexpr std::int64_t MillisPerHour = 3'600'000;

    // The buff's duration in milliseconds, 64-bit: records may run longer than 596 hours.
    static std::int64_t DurationMs(const nlohmann::json& buff);
    // The buffs whose end lies after now, and the stock.
    static protocol::FarmBuffResponseModule State(GameSession& session);
};

}  // namespace tolvan::testserver
