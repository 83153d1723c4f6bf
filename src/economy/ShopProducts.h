#pragma once

// The shop products the server offers this player, in the server's order, and which of them
// each tab of the shop shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/Product.h"
#include "economy/records/ShopType.h"
#include "protocol/ServerProductModule.h"

namespace tolvan {

class ShopProducts {
public:
    ShopProducts();

    // One product per desc id, in list order (a repeated id is logged and skipped); posts
    // `OnShopProductsSet`.
    void SetProducts(const protocol::List<protocol::ServerProductModule>& products);

    // The products of one shop type, by priority; records missing are logged and left out,
    // and a real-money product only while the store offers it.
    std::vector<Product> GetAllProducts(ShopType shopTab) const;
    // What the tab of that type shows, in display order. Offers whose time is over are left
    // out, so that a tab rebuilt at an offer's end does not show it again.
    std::vector<Product> GetAvailableProducts(ShopType shopType) const;

    // Whether the real-money store offers a product of that store id: by default, whether the
    // store knows its price (`Payment`), so a product the store cannot sell is never listed.
    std::function<bool(const std::string& externalProductId)> IsOfferedByStore;

    std::vector<Product> products;

private:
    std::vector<Product> PrivateOfferProducts(const std::vector<Product>& sorted) const;
    std::vector<Product> EventProducts(const std::vector<Product>& sorted) const;
};

}  // namespace tolvan
