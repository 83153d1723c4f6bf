/*
 * Sells products from a packaged price list and keeps each sale open until the server answers for
 * it. Purchase checks the list, records a receipt under a new transaction id and sends it;
 * FinishTransaction or RefundTransaction later removes the record. Whatever is still recorded at a
 * login is sent again. The price list is cached and tied to the content root it was read from.
 */
#include "economy/Payment.h"

#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Utf8.h"
#include "net/time/ServerTime.h"
#include "protocol/PaymentReceiptRequestModule.h"

namespace tolvan {

// A login after a lost connection may follow a payment notice that never arrived, so every
// login asks again for what is still open. The registry keeps its managers for the whole run;
// the destructor runs when a test makes its own instance.
Payment::Payment() {
    IsReady.Set();
    // The bus is given this object's address, so the destructor has to take the handler off again.
    Game::EventBus().Listen<TolvanEvent::Login>(this, &Payment::ResendPendingReceipts);
}

Payment::~Payment() { Game::EventBus().Unlisten<TolvanEvent::Login>(this, &Payment::ResendPendingReceipts); }

// A missing list leaves the store empty; a malformed entry is logged and left out.
void Payment::LoadCatalogue() const {
    // Filled with an empty map before any early return, so GetStoreProduct can always dereference
    // it and a missing list is not looked for again until the content root changes.
    catalogue.emplace();
    catalogueRoot = engine::Resources::ContentRoot();
    if (!engine::Resources::Exists(CatalogueResource)) return;
    const auto json = engine::Resources::LoadJson(CatalogueResource);
    if (!json) return;
    const auto products = json->find("products");
    if (products == json->end() || !products->is_array()) {
        engine::Debug::LogError(std::string("Payment: the store list ") + CatalogueResource + " has no product list");
        return;
    }
    for (const auto& entry : *products) {
        const auto id = entry.find("id");
        const auto price = entry.find("price");
        const auto text = entry.find("localizedPrice");
        // The order matters: each field is compared with the end before its type is read, and the
        // type is checked before the value is taken.
        if (!entry.is_object() || id == entry.end() || !id->is_string() || price == entry.end() ||
            !price->is_number() || price->get<double>() < 0.0 || text == entry.end() || !text->is_string()) {
            engine::Debug::LogError("Payment: a store product without id, price and price text is left out: " +
                                    entry.dump());
            continue;
        }
        (*catalogue)[id->get<std::string>()] = StoreProduct{price->get<float>(), text->get<std::string>()};
    }
}

std::optional<StoreProduct> Payment::GetStoreProduct(const std::string& externalProductId) const {
    // Reloads on first use or when the content root differs from the one remembered by
    // LoadCatalogue.
    if (!catalogue || catalogueRoot != engine::Resources::ContentRoot()) LoadCatalogue();
    const auto found = catalogue->find(externalProductId);
    if (found == catalogue->end()) return std::nullopt;
    return found->second;
}

namespace {

// A store transaction id: unique across the app's runs, as the server grants each once.
std::string NewTransactionId() {
    std::random_device device;
    std::string id = "stand-in.";
    // Four 32-bit draws, each padded to eight hex digits, give 32 digits of fixed length.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

// True means the sale was recorded, not that the receipt reached the server: a failed send is only
// logged and the entry waits for the next login.
bool Payment::Purchase(int32_t productDescId, const std::string& externalProductId) {
    if (!GetStoreProduct(externalProductId)) {
        engine::Debug::LogError("Payment: the store does not sell \"" + externalProductId + "\"");
        return false;
    }
    const std::string transactionId = NewTransactionId();
    const nlohmann::json receipt = {{"productId", externalProductId},
                                    {"transactionId", transactionId},
                                    {"purchaseTime", ServerTime::GetCurrentServerTime()}};
    // Recorded before sending, so a failed send loses nothing. The reference stays valid because
    // map elements do not move.
    const PendingReceipt& open = pending[transactionId] = PendingReceipt{productDescId, receipt.dump()};
    engine::Debug::Log("Payment: the store sold \"" + externalProductId + "\"; its receipt goes to the server for product " +
                       std::to_string(productDescId));
    SendReceipt(transactionId, open);
    return true;
}

// Leaves `pending` untouched whether or not the send works; only an answer for the transaction
// removes an entry.
bool Payment::SendReceipt(const std::string& transactionId, const PendingReceipt& pendingReceipt) {
    if (ModuleSender::SendToServer(
            protocol::PaymentReceiptRequestModule(pendingReceipt.productDescId, transactionId, pendingReceipt.receipt)))
        return true;
    engine::Debug::LogError("Payment: no connection to send the receipt of product " +
                            std::to_string(pendingReceipt.productDescId) + "; it goes again at the next login");
    return false;
}

void Payment::ResendPendingReceipts() {
    // Nothing may erase from `pending` while this loop runs, as that could invalidate its
    // iterator.
    for (const auto& [transactionId, open] : pending) {
        engine::Debug::Log("Payment: the receipt of transaction " + transactionId + " (product " +
                           std::to_string(open.productDescId) + ") goes to the server again");
        SendReceipt(transactionId, open);
    }
}

// A second grant notice for the same transaction, possible after a resend, finds no entry and only
// logs a warning.
void Payment::FinishTransaction(const std::string& transactionId) {
    if (pending.erase(transactionId) == 0)
        engine::Debug::LogWarning("Payment: the server granted a transaction this store did not start: " +
                                  engine::Utf8::EscapeForLog(transactionId));
}

void Payment::RefundTransaction(const std::string& transactionId) {
    const auto found = pending.find(transactionId);
    if (found == pending.end()) {
        engine::Debug::LogWarning("Payment: the server refused a transaction this store has not open: " +
                                  engine::Utf8::EscapeForLog(transactionId));
        return;
    }
    engine::Debug::LogWarning("Payment: the server refused the receipt of transaction " + transactionId +
                              " (product " + std::to_string(found->second.productDescId) +
                              "); the store refunds it");
    pending.erase(found);
}

}  // namespace tolvan
