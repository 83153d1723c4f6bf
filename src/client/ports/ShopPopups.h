#pragma once

// The shop's popups: the purchase-substitution popup and the notification popup.

#include "economy/IShopPopups.h"

namespace tolvan {

class ShopPopups final : public IShopPopups {
public:
    void OfferSubstitution(const Price& fullPrice, std::string_view headerKey, std::string_view bodyKey,
                           std::string_view cancelKey, std::function<void()> purchaseAction) override;
    void ShowNotice(std::string_view headerKey, std::string_view textKey, std::string_view okKey) override;
};

}  // namespace tolvan
