#pragma once

// What something costs: desc-and-amount pairs that may mix currencies, items and energy.
// A price owns copies of its pairs, so changing it never changes a design record.

#include <cstdint>
#include <string>
#include <vector>

#include "world/desc/DescAmount.h"

namespace tolvan {

class ExchangeableDesc;

class Price {
public:
    static Price CreateEmpty() { return Price{}; }
    static Price CreatePrice(const ExchangeableDesc& currency, int32_t amount);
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
    // Per entry what the player still lacks: max(amount − owned, 0), covered entries kept at 0.
    static Price GetDeltaPriceFromOwned(const Price& price);

    Price Clone() const { return *this; }
    void Clear() { entries.clear(); }

    // Every entry is a currency (an empty price too).
    bool ContainsOnlyCurrencies() const;
    // An entry of premium currency (50002).
    bool IsHardCurrencyPrice() const;
    // The amount of the first entry of that desc; 0 when there is none.
    int32_t GetAmount(int32_t descId) const;
    // No entry has an amount above 0: a negative amount costs nothing.
    bool IsEmpty() const;

    // Scales every amount; a product beyond the int range stays at its end rather than
    // wrapping to the other sign.
    void Multiply(int32_t factor);
    // Sums the other price into this one by desc id: this price's ids in their order, then
    // the ids only the other has. Sums are held at the int range like `Multiply`.
    void Add(const Price& other);

    // The premium value of the whole price rounded up once (skip costs); desc ids without
    // an exchangeable record add nothing. Compare `Wallet::GetValueInHardCurrency`, which
    // rounds every entry up.
    int32_t GetReplacementCost() const;

    std::string ToString() const;

    std::vector<DescAmount> entries;
};

}  // namespace tolvan
