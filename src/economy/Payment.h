#pragma once

// The store's products and whether purchasing data is available. The client has no store
// of its own on this platform: the service is ready at once and knows the products of the
// app package's store list (Config/StoreProducts: id, price, price text), so their prices
// show; nothing is sold, since no receipt could be checked by the game server.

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

class Payment {
public:
    Payment() { IsReady.Set(); }
    Payment(const Payment&) = delete;
    Payment& operator=(const Payment&) = delete;

    // Set once the store's product data is there; handlers added later run at once.
    Flag IsReady;

    static constexpr const char* CatalogueResource = "Config/StoreProducts";

    // The store's price of a product; none when the store does not know it. The list is read
    // on the first question, and again when the app package moved.
    std::optional<StoreProduct> GetStoreProduct(const std::string& externalProductId) const;
    // Starts the store's purchase; false, logged, when the store cannot sell the product.
    bool Purchase(const std::string& externalProductId);

private:
    void LoadCatalogue() const;

    mutable std::optional<std::map<std::string, StoreProduct>> catalogue;
    mutable std::filesystem::path catalogueRoot;
};

}  // namespace tolvan
