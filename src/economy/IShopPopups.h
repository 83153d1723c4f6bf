#pragma once

// The popups the shop hands its buyers over to: the offer to pay missing currency with
// premium currency, and a notice with one button. They live with the other popups above the
// shop; the client implements this on them (client/ports/ShopPopups) and installs it.

#include <functional>
#include <string_view>

#include "core/Port.h"

namespace tolvan {

class Price;

class IShopPopups : public Port<IShopPopups> {
public:
    static constexpr const char* PortName = "IShopPopups";

    virtual ~IShopPopups() = default;

    // Lists what `fullPrice` lacks of the player's holdings, priced at that missing part's
    // premium value; confirming with enough premium currency runs `purchaseAction`.
    virtual void OfferSubstitution(const Price& fullPrice, std::string_view headerKey, std::string_view bodyKey,
                                   std::string_view cancelKey, std::function<void()> purchaseAction) = 0;
    // Header, text and one green button that only closes the notice, all by text key.
    virtual void ShowNotice(std::string_view headerKey, std::string_view textKey, std::string_view okKey) = 0;
};

}  // namespace tolvan
