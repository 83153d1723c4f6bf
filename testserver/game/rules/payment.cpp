// Real-money purchases: only a store receipt grants a real-money product's content. This
// server stands in for the store's check as well: the receipt must be the store's record of
// this product (its store id) and of a transaction no receipt named before, and the product
// must be on sale to the player now (a private offer's product only while the offer runs,
// an event's only while a running event offers it). What was paid comes from the store's
// price list (the app package's), never from the client. A refused receipt grants nothing
// and is answered as an invalid product.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/PaymentReceiptRequestModule.h"
#include "protocol/PaymentSuccessResponseModule.h"
#include "protocol/ShopBuyProductResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/TimedEvents.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr int kPrivateOfferShop = 4;
constexpr int kEventShop = 5;

struct StorePrice {
    double price = 0.0;
    std::string currency;
};

// The store's price of a store id; none when the store does not sell it.
bool StoreSells(const std::string& storeId, StorePrice& found) {
    std::ifstream in(std::filesystem::path(TOLVAN_SOURCE_DIR) / "content" / "Config" / "StoreProducts.json");
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("products") || !list["products"].is_array()) return false;
    for (const auto& entry : list["products"]) {
        if (!entry.is_object() || entry.value("id", std::string()) != storeId) continue;
        found.price = entry.value("price", 0.0);
        found.currency = entry.value("currency", std::string("EUR"));
        return true;
    }
    return false;
}

// The private offer that sells the product now; 0 for none.
std::int32_t RunningPrivateOffer(GameSession& session, std::int32_t productDescId) {
    const DesignRecords& records = session.World().Records();
    for (const auto& [offerDescId, startTime] : session.Player().PrivateOffers) {
        const nlohmann::json* offer = records.Find(offerDescId);
        if (offer == nullptr || offer->value("productDescId", 0) != productDescId) continue;
        if (session.Now() < startTime + static_cast<std::int64_t>(offer->value("timeLimit", 0)) * 60000) return offerDescId;
    }
    return 0;
}

bool OfferedByRunningEvent(GameSession& session, std::int32_t productDescId) {
    for (const RunningEvent& event : session.Player().Events)
        if (session.Now() < event.endsAt &&
            std::find(event.offers.begin(), event.offers.end(), productDescId) != event.offers.end())
            return true;
    return false;
}

std::string Refusal(GameSession& session, const protocol::PaymentReceiptRequestModule& request, StorePrice& paid,
                    std::int32_t& privateOffer) {
    const DesignRecords& records = session.World().Records();
    const nlohmann::json* product = records.Find(request.productDescId);
    const std::string id = std::to_string(request.productDescId);
    if (product == nullptr || records.TypeOf(request.productDescId) != "Tolvan.ProductDesc") return "no product " + id;
    const std::string storeId = product->value("externalProductId", std::string());
    if (storeId.empty()) return "product " + id + " is not sold for real money";
    const nlohmann::json receipt = nlohmann::json::parse(request.receipt, nullptr, false);
    if (!receipt.is_object() || receipt.value("productId", std::string()) != storeId ||
        receipt.value("transactionId", std::string()) != request.transactionId || request.transactionId.empty())
        return "the receipt is not the store's record of product " + id;
    if (session.Player().PaymentTransactions.contains(request.transactionId))
        return "the receipt of transaction " + request.transactionId + " was granted before";
    if (!StoreSells(storeId, paid)) return "the store does not sell " + storeId;
    const int shopType = product->value("shopType", -1);
    privateOffer = shopType == kPrivateOfferShop ? RunningPrivateOffer(session, request.productDescId) : 0;
    if (shopType == kPrivateOfferShop && privateOffer == 0) return "no private offer sells product " + id + " now";
    if (shopType == kEventShop && !OfferedByRunningEvent(session, request.productDescId))
        return "no running event offers product " + id;
    return {};
}

void Receipt(GameSession& session, const protocol::PaymentReceiptRequestModule& request) {
    StorePrice paid;
    std::int32_t privateOffer = 0;
    const std::string refusal = Refusal(session, request, paid, privateOffer);
    if (!refusal.empty()) {
        session.Send(protocol::ShopBuyProductResponseModule(protocol::ShopBuyProductResponseModule::Response::INVALID_PRODUCT));
        session.Log("store receipt refused: " + refusal);
        return;
    }
    PlayerState& player = session.Player();
    const bool first = player.PaymentTransactions.empty();
    player.PaymentTransactions.insert(request.transactionId);
    std::vector<Amount> content;
    const nlohmann::json* product = session.World().Records().Find(request.productDescId);
    for (const auto& entry : product->value("content", nlohmann::json::array()))
        content.push_back(Amount{entry.value("descId", 0), entry.value("amount", 0)});
    ShopGrants::Grant(session, content);
    ShopGrants::SendBalances(session);
    if (privateOffer != 0) {
        player.PrivateOffers.erase(privateOffer);
        TimedEvents::SendPrivateOffers(session);
    }
    session.Send(protocol::PaymentSuccessResponseModule(request.transactionId, request.productDescId, first,
                                                        paid.currency, paid.price));
    session.Log("store receipt granted: product " + std::to_string(request.productDescId) + " for " +
                std::to_string(paid.price) + " " + paid.currency);
}

}  // namespace

void RegisterPaymentRules(RuleTable& table) { table.Add<protocol::PaymentReceiptRequestModule>(&Receipt); }

}  // namespace tolvan::testserver
