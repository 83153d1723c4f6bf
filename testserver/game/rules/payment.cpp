// Real-money purchases: only a store receipt grants a real-money product's content. This
// server stands in for the store's check as well: the receipt must be the store's record of
// this product (its store id) and of a transaction no receipt named before, and the product
// must be on sale to the player now (a private offer's product only while the offer runs,
// an event's only while a running event offers it). What was paid comes from the store's
// price list (the app package's), never from the client. A refused receipt grants nothing:
// the player hears it as an invalid product and the store, by the refusal notice that names
// the transaction, refunds it. A receipt of a transaction granted before (a client that lost
// the payment notice sends it again) grants nothing either, but is confirmed again, so the
// store finishes it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/PaymentReceiptRefusedResponseModule.h"
#include "protocol/PaymentReceiptRequestModule.h"
#include "protocol/PaymentSuccessResponseModule.h"
#include "protocol/ShopBuyProductResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/ShopGrants.h"
#include "testserver/game/StoreLedger.h"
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

std::string Refusal(GameSession& session, const protocol::PaymentReceiptRequestModule& request, StorePrice& paid) {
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
    if (const auto granted = session.World().Ledger().GrantedProduct(request.transactionId);
        granted && *granted != request.productDescId)
        return "transaction " + request.transactionId + " was granted for another product";
    if (!StoreSells(storeId, paid)) return "the store does not sell " + storeId;
    return {};
}

// Whether the player may buy the product now: a private offer's only while the offer runs
// (`privateOffer` names it), an event's only while a running event offers it.
std::string OnSale(GameSession& session, std::int32_t productDescId, std::int32_t& privateOffer) {
    const nlohmann::json* product = session.World().Records().Find(productDescId);
    const int shopType = product != nullptr ? product->value("shopType", -1) : -1;
    const std::string id = std::to_string(productDescId);
    privateOffer = shopType == kPrivateOfferShop ? RunningPrivateOffer(session, productDescId) : 0;
    if (shopType == kPrivateOfferShop && privateOffer == 0) return "no private offer sells product " + id + " now";
    if (shopType == kEventShop && !OfferedByRunningEvent(session, productDescId))
        return "no running event offers product " + id;
    return {};
}

void Refuse(GameSession& session, const protocol::PaymentReceiptRequestModule& request, const std::string& refusal) {
    session.Send(protocol::ShopBuyProductResponseModule(protocol::ShopBuyProductResponseModule::Response::INVALID_PRODUCT));
    session.Send(protocol::PaymentReceiptRefusedResponseModule(request.transactionId, request.productDescId));
    session.Log("store receipt refused: " + refusal);
}

void ConfirmAgain(GameSession& session, const protocol::PaymentReceiptRequestModule& request, const StorePrice& paid) {
    session.Send(protocol::PaymentSuccessResponseModule(request.transactionId, request.productDescId, false,
                                                        paid.currency, paid.price));
    session.Log("store receipt of transaction " + request.transactionId +
                " was granted before: confirmed again, nothing granted");
}

void Receipt(GameSession& session, const protocol::PaymentReceiptRequestModule& request) {
    StorePrice paid;
    std::int32_t privateOffer = 0;
    const std::string refusal = Refusal(session, request, paid);
    if (!refusal.empty()) return Refuse(session, request, refusal);
    StoreLedger& ledger = session.World().Ledger();
    if (ledger.GrantedProduct(request.transactionId)) return ConfirmAgain(session, request, paid);
    // The private offer and the event are judged only for a transaction not yet granted: the
    // repeated receipt of a granted one may come after the offer that sold it ended.
    if (const std::string late = OnSale(session, request.productDescId, privateOffer); !late.empty())
        return Refuse(session, request, late);
    const bool first = ledger.Count() == 0;
    // Another session may have granted the same receipt meanwhile.
    if (!ledger.Record(request.transactionId, request.productDescId)) return ConfirmAgain(session, request, paid);
    std::vector<Amount> content;
    const nlohmann::json* product = session.World().Records().Find(request.productDescId);
    for (const auto& entry : product->value("content", nlohmann::json::array()))
        content.push_back(Amount{entry.value("descId", 0), entry.value("amount", 0)});
    ShopGrants::Grant(session, content);
    ShopGrants::SendBalances(session);
    if (privateOffer != 0) {
        session.Player().PrivateOffers.erase(privateOffer);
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
