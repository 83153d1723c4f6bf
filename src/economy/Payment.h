#pragma once

// The store's products and whether purchasing data is available. The client has no store
// of its own on this platform: the service is ready at once and knows no product, so
// real-money products show as unknown to the store and cannot be bought.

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

    // The store's price of a product; none when the store does not know it.
    std::optional<StoreProduct> GetStoreProduct(const std::string& externalProductId) const;
    // Starts the store's purchase; false, logged, when the store cannot sell the product.
    bool Purchase(const std::string& externalProductId);
};

}  // namespace tolvan
