#pragma once

// A limited-shop purchase waiting for its answer. The server's list names no request, so
// the answer is the first list that shows the purchase took effect: the reward's purchase
// count or the offer's bought amount went up, or the offer's window began anew with
// something bought in it. A list that shows none of that answers no purchase (a refusal,
// a reset of expired limits, a list of the server's own), and each purchase is answered
// once.

#include <cstdint>

#include "world/desc/DescAmount.h"

namespace tolvan {

class LimitedShops;
struct LimitedShopItem;

class LimitedShopPurchase {
public:
    // Remembers the item and what its answer must change; replaces an earlier purchase.
    void Start(int32_t shopDescId, const LimitedShopItem& item, const LimitedShops& shops);
    // True once: for the first list that shows this purchase.
    bool IsAnsweredBy(const LimitedShops& shops);

    bool IsPending() const { return pending; }
    const DescAmount& Reward() const { return reward; }

private:
    bool pending = false;
    int32_t shopDescId = 0;
    int32_t uniqueId = 0;
    DescAmount reward;
    int32_t purchasesBefore = 0;
    int32_t boughtBefore = 0;
    int64_t windowStartBefore = 0;
};

}  // namespace tolvan
