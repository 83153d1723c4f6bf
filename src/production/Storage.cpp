#include "production/Storage.h"

#include <algorithm>
#include <limits>

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

int32_t Storage::GetItemAmount(int32_t descId) const {
    const auto found = Items.find(descId);
    return found == Items.end() ? 0 : found->second;
}

void Storage::Update(const std::map<int32_t, int32_t>& items, int32_t capacity, int32_t ignoreLimitationTokens) {
    Items = items;
    // Summed wide and held at the int range, so huge amounts cannot wrap into a storage that looks empty.
    int64_t occupied = 0;
    for (const auto& [descId, amount] : Items) occupied += amount;
    occupiedCapacity = static_cast<int32_t>(
        std::clamp<int64_t>(occupied, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    PredictedCapacity = 0;
    Capacity = capacity;
    IgnoreLimitationTokens = ignoreLimitationTokens;
    Game::EventBus().Post<TolvanEvent::StorageDataChanged>();
}

}  // namespace tolvan
