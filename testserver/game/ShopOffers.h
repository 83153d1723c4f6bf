#pragma once

// The shop products this server offers every player: each product record of the design data.
// Real-money products are offered too; the client leaves out those its store cannot sell.

namespace tolvan::testserver {

class GameSession;

class ShopOffers {
public:
    static void SendAvailableProducts(GameSession& session);
};

}  // namespace tolvan::testserver
