#pragma once

#include <cstdint>
#include <vector>

#include "protocol/ServerProductModule.h"

namespace tolvan {

// The shop products the server offers this player, in the server's order.
class ShopProducts {
public:
    ShopProducts() = default;

    // One product per desc id, in list order (a repeated id is logged and skipped); posts
    // `OnShopProductsSet`.
    void SetProducts(const std::vector<protocol::ServerProductModule>& products);

    std::vector<int32_t> ProductDescIds;
};

}  // namespace tolvan
