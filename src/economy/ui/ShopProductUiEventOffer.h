#pragma once

// A running event's offer: it ends when the event does.

#include "economy/ui/ShopProductUiLimitedTimeProduct.h"

namespace tolvan {

class ShopProductUiEventOffer : public ShopProductUiLimitedTimeProduct {
public:
    // Registers "Tolvan.ShopProductUiEventOffer" (once).
    static void RegisterType();

    // The end of the first running event that offers the product; now for none.
    int64_t GetProductEndTime(const ProductDesc& desc) override;
};

}  // namespace tolvan
