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

    // A gift is left today and that player got none from us yet.
    bool CanGiftTo(int64_t playerId) const;
    // As CanGiftTo, never for the built-in fake friend.
    bool CanGiftBackTo(int64_t playerId) const;
    // Counts one gift down (posting `GiftsRemainingUpdated`) while any is left, and asks the
    // server in any case: the server decides.
    void SendGiftTo(int64_t playerId, bool isGiftBack);

    static constexpr int64_t FakeFriendId = -2;

    int32_t AvailableGifts = 0;
    std::vector<int64_t> DailyOutgoing;
};

}  // namespace tolvan
