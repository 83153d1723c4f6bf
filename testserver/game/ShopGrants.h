#pragma once

// What the shops hand over once paid: the content shown to the client as a reward list,
// currencies, energy and goods into the player's state, appearance parts and companions
// unlocked; and the balances the client shows afterwards.

#include <cstdint>
#include <vector>

#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

class GameSession;

class ShopGrants {
public:
    static void Grant(GameSession& session, const std::vector<Amount>& content);
    static void SendBalance(GameSession& session, std::int32_t descId);
    static void SendBalances(GameSession& session);
};

}  // namespace tolvan::testserver
