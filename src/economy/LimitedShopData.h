#pragma once

#include <cstdint>
#include <map>

#include "economy/LimitedShopOffer.h"

namespace tolvan {

// The server's offers of one limited shop, by offer unique id.
class LimitedShopData {
public:
    std::map<int32_t, LimitedShopOffer> offers;

    // Null when the shop has no such offer.
    const LimitedShopOffer* GetOffer(int32_t offerUniqueId) const {
        const auto found = offers.find(offerUniqueId);
        return found != offers.end() ? &found->second : nullptr;
    }
};

}  // namespace tolvan
