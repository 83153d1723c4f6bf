#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/records/Price.h"
#include "economy/records/ShopType.h"
#include "engine/ui/Sprite.h"
#include "world/desc/DescAmount.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

// A shop product: what it contains, what it costs and which tab shows it.
class ProductDesc : public IconDesc {
public:
    // Design-data flag; the client never reads it.
    bool used = false;
    // Empty for a product bought with game currency; else its id in the real-money store.
    std::string externalProductId;
    // No entries: the product has no game-currency price.
    Price purchasePrice;
    // In display order.
    std::vector<DescAmount> content;
    // Ascending within a tab.
    int32_t priority = 0;
    ShopType shopType = ShopType::Gems;
    engine::SpriteRef ProductShopImg;
    // Percent on the discount badge; 0 shows none.
    int32_t discount = 0;

    bool SupportsPlural() const override { return true; }
};

}  // namespace tolvan
