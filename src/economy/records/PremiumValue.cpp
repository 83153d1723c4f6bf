#include "economy/records/PremiumValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

float PremiumValue::Of(const ExchangeableDesc& desc, int32_t amount) {
    const float value = desc.replacementCost * static_cast<float>(amount);
    // Also catches NaN from a broken record: the comparison fails and 0 is kept.
    return value > 0.0f ? value : 0.0f;
}

int32_t PremiumValue::RoundUp(float value) {
    constexpr float top = static_cast<float>(std::numeric_limits<int32_t>::max());
    const float rounded = std::ceil(value);
    if (!(rounded > 0.0f)) return 0;
    // The float nearest to int32 max lies above it, so the comparison must come before the cast.
    if (rounded >= top) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

int32_t PremiumValue::Add(int32_t sum, int32_t count) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{sum} + count, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace tolvan
