#pragma once

#include <cstdint>

namespace tolvan {

// A desc id with a count: the unit of prices, costs and rewards.
class DescAmount {
public:
    DescAmount() = default;
    DescAmount(int32_t descId_, int32_t amount_) : descId(descId_), amount(amount_) {}

    DescAmount Clone() const { return *this; }

    int32_t descId = 0;
    int32_t amount = 0;

    friend bool operator==(const DescAmount&, const DescAmount&) = default;
};

}  // namespace tolvan
