#pragma once

// The premium-currency value of price entries, shared by the two rounding rules: a charge
// rounds every entry up (the wallet), a skip cost rounds the sum up once (the price).
// Premium currency is never paid back, so a negative amount or replacement cost is worth
// nothing, and a value beyond the int range stays at its top.

#include <cstdint>

namespace tolvan {

class ExchangeableDesc;

class PremiumValue {
public:
    // replacementCost × amount in single precision, never below 0.
    static float Of(const ExchangeableDesc& desc, int32_t amount);
    // The smallest whole count not below the value, within [0, int32 max].
    static int32_t RoundUp(float value);
    // A sum of counts held within [0, int32 max].
    static int32_t Add(int32_t sum, int32_t count);
};

}  // namespace tolvan
