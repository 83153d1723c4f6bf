#pragma once

#include <cstdint>
#include <vector>

#include "protocol/GiftsUpdateResponseModule.h"

namespace tolvan {

// Gifts the player may still send today and whom they went to.
class GiftingManager {
public:
    GiftingManager() = default;

    // Stores the gifts left and today's recipients; posts `GiftsRemainingUpdated` with the
    // number left.
    void Update(const protocol::GiftsUpdateResponseModule& message);

    int32_t AvailableGifts = 0;
    std::vector<int64_t> DailyOutgoing;
};

}  // namespace tolvan
