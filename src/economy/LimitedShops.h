#pragma once

#include <cstdint>
#include <map>

#include "economy/LimitedShopData.h"
#include "protocol/LimitedShopListResponseModule.h"

namespace tolvan {

class LimitedShopDesc;
struct LimitedShopItem;

// The limited shops' state and how often each desc was bought.
class LimitedShops {
public:
    static constexpr int64_t MillisecondsPerDay = 86400000;

    LimitedShops() = default;

    // Replaces the shops by desc id (a repeated shop is logged, the first kept; a repeated
    // offer likewise) and the purchase counts by pairing the two parallel lists; lists of
    // unequal length are paired up to the shorter one, with a warning. Posts
    // `LimitShopOffersUpdated`.
    void SetShopData(const protocol::LimitedShopListResponseModule& message);

    // Null when the server sent nothing for the shop.
    const LimitedShopData* GetShopData(const LimitedShopDesc& shopDesc) const;
    // 0 when the desc was never bought.
    int32_t GetPurchaseAmount(int32_t descId) const;
    // Some offer of the shop's data whose record item's limit window is over.
    bool IsAnyOfferLimitExpired(const LimitedShopDesc& shopDesc) const;

    // When the offer's limit window ends.
    static int64_t LimitEndTime(const LimitedShopOffer& offer, const LimitedShopItem& item);
    // Time until a sold-out offer refills: 0 without an offer, without a limit or while
    // purchases are left; else the window's end minus now (0 or less once it has passed).
    static int64_t GetRunningRefillTimeLeftMs(const LimitedShopOffer* offer, const LimitedShopItem& item);
    // Purchases left in the window, never below 0; the bought amount of a window already
    // past (not yet reset by the server) counts as 0.
    static int32_t RemainingPurchases(const LimitedShopOffer* offer, const LimitedShopItem& item);

    std::map<int32_t, LimitedShopData> shopData;
    std::map<int32_t, int32_t> descIdPurchases;
};

}  // namespace tolvan
