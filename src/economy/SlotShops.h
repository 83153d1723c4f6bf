#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/SlotShopListResponseModule.h"

namespace tolvan {

// The slot shops' offers by shop desc id.
class SlotShops {
public:
    SlotShops() = default;

    // Replaces the offers (a shop sent twice is logged, the first kept); posts
    // `TailorOffersUpdated`.
    void SetOffers(const protocol::SlotShopListResponseModule& message);
    // The offered customization desc ids in slot order; null when the server listed no
    // such shop.
    const std::vector<int32_t>* GetOffers(int32_t shopDescId) const;

    std::map<int32_t, std::vector<int32_t>> shops;
};

}  // namespace tolvan
