#pragma once

// The store's products and whether purchasing data is available, and the store's side of a
// real-money purchase. This platform has no store app: the service stands in for one. It is
// ready at once, knows the products of the app package's store list (Config/StoreProducts:
// id, price, price text) and completes a purchase at once. The client never grants anything
// itself: the store's receipt goes to the game server, which checks it and grants the
// content; its payment notice then finishes the store's transaction. A transaction stays
// open until the server answers for it: each new login sends its receipt again (the server
// grants a transaction once and confirms it again when asked twice), and a receipt the
// server refuses is refunded by the store.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/Flag.h"

namespace tolvan {

struct StoreProduct {
    float price = 0.0f;
    std::string localizedPrice;
};

// A store transaction whose content the game server has not granted yet.
struct PendingReceipt {
    int32_t productDescId = 0;
    std::string receipt;
};

class Payment {
public:
    Payment();
    ~Payment();
    Payment(const Payment&) = delete;
    Payment& operator=(const Payment&) = delete;

    // Set once the store's product data is there; handlers added later run at once.
    Flag IsReady;

    static constexpr const char* CatalogueResource = "Config/StoreProducts";

    // The store's price of a product; none when the store does not know it. The list is read
    // on the first question, and again when the app package moved.
    std::optional<StoreProduct> GetStoreProduct(const std::string& externalProductId) const;
    // Buys the product of that desc id and store id in the store and sends the receipt to
    // the game server; false, logged, when the store cannot sell the product.
    bool Purchase(int32_t productDescId, const std::string& externalProductId);
    // The game server granted the purchase of that transaction: the store's part is done.
    void FinishTransaction(const std::string& transactionId);
    // The game server refused the receipt of that transaction: nothing was granted, and the
    // store gives the money back.
    void RefundTransaction(const std::string& transactionId);
    // Sends the receipt of every open transaction to the game server again.
    void ResendPendingReceipts();
    // Store transactions whose receipt the game server has not answered yet, by transaction id.
    const std::map<std::string, PendingReceipt>& PendingTransactions() const { return pending; }

private:
    void LoadCatalogue() const;
    static bool SendReceipt(const std::string& transactionId, const PendingReceipt& pendingReceipt);

    std::map<std::string, PendingReceipt> pending;
    mutable std::optional<std::map<std::string, StoreProduct>> catalogue;
    mutable std::filesystem::path catalogueRoot;
};

}  // namespace tolvan
