// Slot shops: a part is sold only when the shop offers it now, the player does not own it
// yet and can pay its price; the look sent with it must be one the player may wear once the
// part is theirs, else the part is sold and the old look kept. The answer is the offer list,
// which ends the client's visit.

#include <string>

#include "protocol/CharacterPartSelectionResponseModule.h"
#include "protocol/SlotShopBuyRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/ShopOffers.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

std::string Refusal(GameSession& session, const protocol::SlotShopBuyRequestModule& request) {
    const DesignRecords& records = session.World().Records();
    const nlohmann::json* shop = records.Find(request.shopDescId);
    if (shop == nullptr || records.TypeOf(request.shopDescId) != "Tolvan.SlotShopDesc")
        return "no slot shop " + std::to_string(request.shopDescId);
    const auto slots = shop->value("slots", std::vector<std::int32_t>{});
    if (std::find(slots.begin(), slots.end(), request.offerDescId) == slots.end())
        return "part " + std::to_string(request.offerDescId) + " is not offered";
    const nlohmann::json* part = records.Find(request.offerDescId);
    if (part == nullptr) return "no part " + std::to_string(request.offerDescId);
    if (session.Player().Unlocks.contains(request.offerDescId)) return "the part is owned already";
    const std::vector<Amount> price = DesignRecords::Price(*part, "unlockPrice");
    if (price.empty()) return "the part has no price";
    if (!session.Player().Charge(price)) return "the price is too dear";
    return {};
}

void Buy(GameSession& session, const protocol::SlotShopBuyRequestModule& request) {
    const std::string refusal = Refusal(session, request);
    if (!refusal.empty()) {
        session.Log("slot shop purchase refused: " + refusal);
        return ShopOffers::SendSlotShops(session);
    }
    ShopGrants::Grant(session, {Amount{request.offerDescId, 1}});
    ShopGrants::SendBalances(session);
    Wardrobe& looks = session.Player().Looks;
    const std::string wrongLook = request.equippedParts ? looks.Refusal(*request.equippedParts) : "no appearance";
    if (wrongLook.empty()) looks.appearance = *request.equippedParts;
    else session.Log("slot shop kept the old look: " + wrongLook);
    protocol::CharacterPartSelectionResponseModule answer;
    answer.objId = session.FarmerObjectId();
    answer.selection = looks.appearance;
    session.Send(answer);
    ShopOffers::SendSlotShops(session);
    session.Log("slot shop " + std::to_string(request.shopDescId) + " sold part " + std::to_string(request.offerDescId));
}

}  // namespace

void RegisterSlotShopRules(RuleTable& table) { table.Add<protocol::SlotShopBuyRequestModule>(&Buy); }

}  // namespace tolvan::testserver
