#include "production/Storage.h"

#include "core/EventBus.h"
#include "core/Game.h"

namespace tolvan {

int32_t Storage::GetItemAmount(int32_t descId) const {
    const auto found = Items.find(descId);
    return found == Items.end() ? 0 : found->second;
}

void Storage::Update(const std::map<int32_t, int32_t>& items, int32_t capacity, int32_t ignoreLimitationTokens) {
    Items = items;
    occupiedCapacity = 0;
    for (const auto& [descId, amount] : Items) occupiedCapacity += amount;
    PredictedCapacity = 0;
    Capacity = capacity;
    IgnoreLimitationTokens = ignoreLimitationTokens;
    Game::EventBus().Post(TolvanEvent::StorageDataChanged);
}

}  // namespace tolvan
