#pragma once

// What something costs: desc-and-amount pairs that may mix currencies, items and energy.
// A price owns copies of its pairs, so changing it never changes a design record.

#include <vector>

#include "world/desc/DescAmount.h"

namespace tolvan {

class Price {
public:
    static Price CreateEmpty() { return Price{}; }
    static Price CreatePrice(int32_t descId, int32_t amount) {
        Price price;
        price.entries.emplace_back(descId, amount);
        return price;
    }
    static Price CreatePrice(const std::vector<DescAmount>& pairs) {
        Price price;
        price.entries = pairs;
        return price;
    }

    // Every entry is a currency (an empty price too).
    bool ContainsOnlyCurrencies() const;
    // An entry of premium currency (50002).
    bool IsHardCurrencyPrice() const;

    std::vector<DescAmount> entries;
};

}  // namespace tolvan
