#include "economy/Payment.h"

#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Utf8.h"
#include "net/time/ServerTime.h"
#include "protocol/PaymentReceiptRequestModule.h"

namespace tolvan {

// A missing list leaves the store empty; a malformed entry is logged and left out.
void Payment::LoadCatalogue() const {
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
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

bool Payment::Purchase(int32_t productDescId, const std::string& externalProductId) {
    if (!GetStoreProduct(externalProductId)) {
        engine::Debug::LogError("Payment: the store does not sell \"" + externalProductId + "\"");
        return false;
    }
    const std::string transactionId = NewTransactionId();
    const nlohmann::json receipt = {{"productId", externalProductId},
                                    {"transactionId", transactionId},
                                    {"purchaseTime", ServerTime::GetCurrentServerTime()}};
    pending[transactionId] = productDescId;
    engine::Debug::Log("Payment: the store sold \"" + externalProductId + "\"; its receipt goes to the server for product " +
                       std::to_string(productDescId));
    if (!ModuleSender::SendToServer(protocol::PaymentReceiptRequestModule(productDescId, transactionId, receipt.dump())))
        engine::Debug::LogError("Payment: no connection to send the receipt of product " + std::to_string(productDescId));
    return true;
}

void Payment::FinishTransaction(const std::string& transactionId) {
    if (pending.erase(transactionId) == 0)
        engine::Debug::LogWarning("Payment: the server granted a transaction this store did not start: " +
                                  engine::Utf8::EscapeForLog(transactionId));
}

}  // namespace tolvan
