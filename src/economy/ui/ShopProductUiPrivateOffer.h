#pragma once

// A private offer's product: it ends at the offer's start plus the offer's time limit.

#include <memory>
#include <optional>

#include "economy/ui/ShopProductUiLimitedTimeProduct.h"
#include "protocol/PrivateOfferModule.h"

namespace tolvan {

class PrivateOfferDesc;

class ShopProductUiPrivateOffer : public ShopProductUiLimitedTimeProduct {
public:
    std::optional<protocol::PrivateOfferModule> privateOfferModule;
    std::shared_ptr<const PrivateOfferDesc> privateOfferDesc;

    // Registers "Tolvan.ShopProductUiPrivateOffer" (once).
    static void RegisterType();

    void SetContent(const ProductDesc& desc) override;
    // An offer or record that is missing ends the product now.
    int64_t GetProductEndTime(const ProductDesc& desc) override;
};

}  // namespace tolvan
