#pragma once

// What a limited shop's tile shows of one offer: whether it can be bought now, why not
// (locked by level, owned, at its limit, waiting for its refill), and its tooltip text.

#include <cstdint>
#include <optional>
#include <string>

#include "world/desc/DescAmount.h"

namespace tolvan {

class ObjDesc;
struct LimitedShopItem;
struct LimitedShopOffer;

class LimitedShopTileState {
public:
    // `lastPurchase` is the reward of the window's last answered purchase (none: -1 desc).
    static LimitedShopTileState Of(const LimitedShopItem& item, const LimitedShopOffer* offer, const ObjDesc& reward,
                                   const DescAmount& lastPurchase);

    bool isBuyable = false;
    bool locked = false;
    // The sold-out overlay's text key, when it shows.
    std::optional<std::string> soldOutKey;
    bool showPackageAmount = false;
    // Greater than 0 while the offer waits for its refill.
    int64_t refillTimeLeft = 0;

    // The tooltip's body: the locked and remaining-purchases lines (remaining never below
    // 0), then the reward's description.
    std::string TooltipBody(const LimitedShopItem& item, const LimitedShopOffer* offer, const ObjDesc& reward) const;

private:
    void CheckOwnership(const ObjDesc& reward, const DescAmount& lastPurchase);
};

}  // namespace tolvan
