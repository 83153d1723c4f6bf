#pragma once

#include <cstdint>

namespace tolvan {

// The server's state of one limited-shop offer: when its limit window began and how much
// was bought in it.
struct LimitedShopOffer {
    int64_t limitStartTime = 0;
    int32_t boughtAmount = 0;
};

}  // namespace tolvan
