// Limited shops: the server keeps each offer's limit window and what was bought in it, and
// decides alone. A purchase needs the record's offer, the player's level, a purchase left in
// the window (a window that is over starts anew) and the price; the answer is always the
// whole list, so a refused purchase changes nothing the client shows.

#include <string>
#include <vector>

#include "protocol/LimitedShopBuyRequestModule.h"
#include "protocol/LimitedShopResetExpiredLimitsRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/ShopOffers.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr std::int64_t kDay = 86400000;

// Into the record itself: the item must outlive this call.
const nlohmann::json* ShopItem(const nlohmann::json& shop, std::int32_t uniqueId) {
    const auto items = shop.find("items");
    if (items == shop.end() || !items->is_array()) return nullptr;
    for (const auto& item : *items)
        if (item.value("uniqueId", -1) == uniqueId) return &item;
    return nullptr;
}

Amount AmountOf(const nlohmann::json& item, const char* field) {
    const nlohmann::json entry = item.value(field, nlohmann::json::object());
    return Amount{entry.value("descId", 0), entry.value("amount", 0)};
}

// The offer's window, started anew once it is over.
std::pair<std::int64_t, std::int32_t>& Window(GameSession& session, std::int32_t shopId, std::int32_t uniqueId,
                                              const nlohmann::json& item) {
    auto& window = session.Player().LimitedOffers[shopId][uniqueId];
    const std::int64_t length = static_cast<std::int64_t>(item.value("limitDays", 0)) * kDay;
    if (window.first == 0 || window.first + length < session.Now()) window = {session.Now(), 0};
    return window;
}

std::string Refusal(GameSession& session, const protocol::LimitedShopBuyRequestModule& request,
                    const nlohmann::json*& item) {
    const DesignRecords& records = session.World().Records();
    const nlohmann::json* shop = records.Find(request.shopDescId);
    if (shop == nullptr || records.TypeOf(request.shopDescId) != "Tolvan.LimitedShopDesc")
        return "no limited shop " + std::to_string(request.shopDescId);
    item = ShopItem(*shop, request.offerUniqueId);
    if (item == nullptr) return "no offer " + std::to_string(request.offerUniqueId);
    if (session.Player().Level < item->value("requiredLevel", 0)) return "the offer needs a higher level";
    const int limit = item->value("limitPurchases", 0);
    if (limit > 0 && Window(session, request.shopDescId, request.offerUniqueId, *item).second >= limit)
        return "no purchase left in the offer's window";
    if (!session.Player().Charge({AmountOf(*item, "price")})) return "the price is too dear";
    return {};
}

void Buy(GameSession& session, const protocol::LimitedShopBuyRequestModule& request) {
    const nlohmann::json* item = nullptr;
    const std::string refusal = Refusal(session, request, item);
    if (!refusal.empty()) {
        session.Log("limited shop purchase refused: " + refusal);
        return ShopOffers::SendLimitedShops(session);
    }
    const Amount reward = AmountOf(*item, "reward");
    ++Window(session, request.shopDescId, request.offerUniqueId, *item).second;
    ++session.Player().LimitedPurchases[reward.descId];
    ShopGrants::Grant(session, {reward});
    ShopGrants::SendBalances(session);
    ShopOffers::SendLimitedShops(session);
    session.Log("limited shop " + std::to_string(request.shopDescId) + " sold offer " +
                std::to_string(request.offerUniqueId));
}

void ResetExpired(GameSession& session, const protocol::LimitedShopResetExpiredLimitsRequestModule& request) {
    const nlohmann::json* shop = session.World().Records().Find(request.shopDescId);
    auto& windows = session.Player().LimitedOffers[request.shopDescId];
    for (auto& [uniqueId, window] : windows) {
        const nlohmann::json* item = shop != nullptr ? ShopItem(*shop, uniqueId) : nullptr;
        if (item != nullptr) Window(session, request.shopDescId, uniqueId, *item);
    }
    ShopOffers::SendLimitedShops(session);
}

}  // namespace

void RegisterLimitedShopRules(RuleTable& table) {
    table.Add<protocol::LimitedShopBuyRequestModule>(&Buy);
    table.Add<protocol::LimitedShopResetExpiredLimitsRequestModule>(&ResetExpired);
}

}  // namespace tolvan::testserver
