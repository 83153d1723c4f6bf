#pragma once

// How the server takes a price: what the player owns of each part, the rest in gems at the
// records' replacement cost (as the client's substitution offer promised), and the
// client told its new balances. Also the skip-price tables the client prices its timers by.

#include <cstdint>
#include <string>
#include <vector>

#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class GameSession;

class Payment {
public:
    static constexpr std::int32_t Gems = 50002;

    // What the player owns of a currency or an item.
    static std::int64_t Owned(const PlayerState& player, std::int32_t descId);
    // The price as the player pays it: the owned part of each entry and the rest in gems.
    // Empty with `why` set when the gems do not reach or a missing part cannot be bought.
    static std::vector<Amount> Settled(GameSession& session, const std::vector<Amount>& price, std::string& why);
    // Takes a settled price and sends the changed balances and, when items went, the storage.
    static void Charge(GameSession& session, const std::vector<Amount>& settled);
    // The whole storage as the client keeps it.
    static void SendStorage(GameSession& session);
    // The gems a timer of `millisLeft` costs by the skip table `tableDescId`: the first step
    // whose time (whole seconds) reaches the time left, else the last; at least 1, and 0 for
    // less than a second or without a table.
    static std::int32_t SkipCost(GameSession& session, std::int32_t tableDescId, std::int64_t millisLeft);
};

}  // namespace tolvan::testserver
