/*
 * Builds each shop message from the design records, the player's state or both, and sends it as
 * one complete list. The senders only read that state, so they can be repeated at will.
 */
#include "testserver/game/ShopOffers.h"

#include "protocol/LimitedShopListResponseModule.h"
#include "protocol/ServerAvailableProductsResponseModule.h"
#include "protocol/SlotShopListResponseModule.h"
#include "protocol/UnlockInventoryResponseModule.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {

void ShopOffers::SendAvailableProducts(GameSession& session) {
    protocol::ServerAvailableProductsResponseModule list;
    for (const std::int32_t descId : session.World().Records().IdsOfType("Tolvan.ProductDesc"))
        list.products.emplace_back(descId);
    session.Send(list);
}

void ShopOffers::SendLimitedShops(GameSession& session) {
    const PlayerState& player = session.Player();
    protocol::LimitedShopListResponseModule list;
    for (const std::int32_t shopId : session.World().Records().IdsOfType("Tolvan.LimitedShopDesc")) {
        protocol::LimitedShopResponseModule shop;
        shop.descId = shopId;
        // A shop the player holds no offers for is still listed, with its offers empty.
        const auto held = player.LimitedOffers.find(shopId);
        if (held != player.LimitedOffers.end()) {
            for (const auto& [uniqueId, state] : held->second) {
                protocol::LimitedShopOfferModule offer;
                offer.offerUniqueId = uniqueId;
                // The held state is a pair: the start of the offer's window first, then the amount
                // bought in it.
                offer.limitStartTime = state.first;
                offer.boughtAmount = state.second;
                shop.offers.push_back(offer);
            }
        }
        list.shops.push_back(shop);
    }
    // Two parallel lists: the amount at index i belongs to the desc id at index i, so both must
    // grow together.
    for (const auto& [descId, amount] : player.LimitedPurchases) {
        list.purchasedDescIds.push_back(descId);
        list.purchasedDescIdsAmounts.push_back(amount);
    }
    session.Send(list);
}

void ShopOffers::SendSlotShops(GameSession& session) {
    const DesignRecords& records = session.World().Records();
    protocol::SlotShopListResponseModule list;
    for (const std::int32_t shopId : records.IdsOfType("Tolvan.SlotShopDesc")) {
        std::vector<std::int32_t> offers;
        // A missing record or a record without slots gives an empty list, and the shop is sent all
        // the same. A slot that is not a number makes get throw, and nothing is sent.
        if (const nlohmann::json* shop = records.Find(shopId))
            for (const auto& slot : shop->value("slots", nlohmann::json::array())) offers.push_back(slot.get<std::int32_t>());
        list.shops.emplace_back(shopId, offers);
    }
    session.Send(list);
}

void ShopOffers::SendUnlocks(GameSession& session) {
    protocol::UnlockInventoryResponseModule unlocks;
    // Each unlock goes out with amount 1, as it is either owned or absent.
    for (const std::int32_t descId : session.Player().Unlocks) unlocks.entries.emplace_back(descId, 1);
    session.Send(unlocks);
}

}  // namespace tolvan::testserver
