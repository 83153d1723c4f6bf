#pragma once

// The shop products this server offers every player: each product record of the design data.
// Real-money products are offered too; the client leaves out those its store cannot sell.
// Beside them, the state of every limited shop (each offer of its record, with the player's
// window and purchases) and the parts of every slot shop (its record's slots).

namespace tolvan::testserver {

class GameSession;

class ShopOffers {
public:
    static void SendAvailableProducts(GameSession& session);
    static void SendLimitedShops(GameSession& session);
    static void SendSlotShops(GameSession& session);
    // The player's unlocked descs, whole.
    static void SendUnlocks(GameSession& session);
};

}  // namespace tolvan::testserver
