#pragma once

// The shared storage: item amounts by desc id and its capacity.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace tolvan {

class Storage {
public:
    Storage() = default;

    // The stored amount of that item; 0 when absent.
    int32_t GetItemAmount(int32_t descId) const;

    // Replaces the stored goods with the server's list; the occupied capacity becomes
    // their sum and the predicted capacity 0; posts `StorageDataChanged`.
    void Update(const std::map<int32_t, int32_t>& items, int32_t capacity, int32_t ignoreLimitationTokens);

    // Units stored plus units predicted to arrive; every room test uses this sum.
    int32_t OccupiedCapacity() const {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{PredictedCapacity} + occupiedCapacity,
                                                        std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    bool IsEmpty() const { return Items.empty(); }
    // The free room for picking up that item: capacity less what is stored and predicted,
    // never below 0.
    int32_t GetMaxPickupAmount(int32_t /*itemDescId*/) const {
        return static_cast<int32_t>(std::max<int64_t>(int64_t{Capacity} - OccupiedCapacity(), 0));
    }

    std::map<int32_t, int32_t> Items;
    // Predicted by the client, not yet confirmed; only Update clears it.
    int32_t PredictedCapacity = 0;
    // The sum of the amounts of the last storage message.
    int32_t occupiedCapacity = 0;
    int32_t Capacity = 0;
    int32_t IgnoreLimitationTokens = 0;
};

}  // namespace tolvan
