// Shop purchases for game currency. The server prices the product from its own record and
// decides alone: `substituteWithRc` is only the player's consent to pay what is missing in
// soft currency with premium currency at the record's replacement cost, rounded up per entry.
// Real-money products are never sold here: their content comes only with a store receipt
// (rules/payment.cpp).

#include <cmath>
#include <string>
#include <vector>

#include "protocol/EnergyInitResponseModule.h"
#include "protocol/ShopBuyProductRequestModule.h"
#include "protocol/ShopBuyProductResponseModule.h"
#include "testserver/game/EnergyRecord.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

using Response = protocol::ShopBuyProductResponseModule::Response;

constexpr std::int32_t kSoft = 50001;
constexpr std::int32_t kPremium = 50002;
constexpr std::int32_t kEnergy = 130022;

void Refuse(GameSession& session, Response response, const std::string& why) {
    session.Send(protocol::ShopBuyProductResponseModule(response));
    session.Log("shop purchase refused: " + why);
}

// Soft currency the player lacks becomes its premium value; everything else must be owned.
std::vector<Amount> Substituted(GameSession& session, const std::vector<Amount>& price) {
    const PlayerState& player = session.Player();
    std::vector<Amount> charged;
    std::int32_t premium = 0;
    for (const Amount& part : price) {
        const std::int64_t missing = part.descId == kSoft ? part.amount - player.Balance(kSoft) : 0;
        if (missing <= 0) {
            charged.push_back(part);
            continue;
        }
        const nlohmann::json* soft = session.World().Records().Find(kSoft);
        const double cost = soft != nullptr ? soft->value("replacementCost", 0.0) : 0.0;
        premium += static_cast<std::int32_t>(std::ceil(static_cast<double>(missing) * cost));
        charged.push_back(Amount{kSoft, part.amount - static_cast<std::int32_t>(missing)});
    }
    if (premium > 0) charged.push_back(Amount{kPremium, premium});
    return charged;
}

void Buy(GameSession& session, const protocol::ShopBuyProductRequestModule& request) {
    const DesignRecords& records = session.World().Records();
    const nlohmann::json* product = records.Find(request.descId);
    const std::string id = std::to_string(request.descId);
    if (product == nullptr || records.TypeOf(request.descId) != "Tolvan.ProductDesc")
        return Refuse(session, Response::INVALID_PRODUCT, "no product " + id);
    if (!product->value("externalProductId", std::string()).empty())
        return Refuse(session, Response::INVALID_PRODUCT, "product " + id + " is sold for real money only");
    const std::vector<Amount> price = DesignRecords::Price(*product, "purchasePrice");
    if (price.empty()) return Refuse(session, Response::INVALID_PRODUCT, "product " + id + " has no price");
    const std::vector<Amount> charged = request.substituteWithRc ? Substituted(session, price) : price;
    if (!session.Player().Charge(charged)) return Refuse(session, Response::CANT_AFFORD, "product " + id + " is too dear");
    std::vector<Amount> content;
    for (const auto& entry : product->value("content", nlohmann::json::array()))
        content.push_back(Amount{entry.value("descId", 0), entry.value("amount", 0)});
    ShopGrants::Grant(session, content);
    ShopGrants::SendBalances(session);
    for (const Amount& part : content) {
        if (part.descId != kEnergy) continue;
        const EnergyState& energy = session.Player().Energy;
        session.Send(protocol::EnergyInitResponseModule(energy.current, energy.freeRefills, energy.lastRestore));
    }
    session.Send(protocol::ShopBuyProductResponseModule(Response::OK));
    session.Log("shop product " + id + " bought" + (request.substituteWithRc ? " with gems for what was missing" : ""));
}

}  // namespace

void RegisterShopRules(RuleTable& table) { table.Add<protocol::ShopBuyProductRequestModule>(&Buy); }

}  // namespace tolvan::testserver
