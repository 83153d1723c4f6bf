#pragma once

#include <cstdint>

#include "world/desc/DescAmount.h"

namespace tolvan {

// One offer of a limited shop's record: what it gives for what price, from which player
// level, and how often per limit window.
struct LimitedShopItem {
    // The tab it belongs to.
    int32_t tab = 0;
    // The offer's id within the shop; the server's offers are keyed by it.
    int32_t uniqueId = 0;
    DescAmount reward;
    // One price entry.
    DescAmount price;
    // Length of the limit window in days.
    int32_t limitDays = 0;
    // Purchases per limit window; 0 or less means no limit.
    int32_t limitPurchases = 0;
    int32_t requiredLevel = 0;
};

}  // namespace tolvan
