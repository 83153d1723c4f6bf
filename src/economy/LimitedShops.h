#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/LimitedShopListResponseModule.h"

namespace tolvan {

// The limited shops' state and how often each desc was bought.
class LimitedShops {
public:
    LimitedShops() = default;

    // Replaces the shops by desc id (a repeated shop is logged, the first kept) and the
    // purchase counts by pairing the two parallel lists; lists of unequal length are
    // paired up to the shorter one, with a warning. Posts `LimitShopOffersUpdated`.
    void SetShopData(const protocol::LimitedShopListResponseModule& message);

    std::map<int32_t, protocol::LimitedShopResponseModule> Shops;
    std::map<int32_t, int32_t> PurchaseCounts;
};

}  // namespace tolvan
