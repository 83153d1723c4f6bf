#pragma once

// The shared storage: item amounts by desc id, its one capacity and the arrivals the client
// predicts on top of the last storage message; and the room tests every action that would
// bring items in asks first.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "production/Item.h"
#include "world/desc/DropTableEntry.h"
#include "world/desc/RewardPoolEntry.h"

namespace tolvan {

namespace protocol {
class StorageResponseModule;
}

class ItemDesc;

class Storage {
public:
    Storage() = default;

    // The stored amount of that item; 0 when absent.
    int32_t GetItemAmount(int32_t descId) const;

    // Replaces the whole state from a storage message, keeping the message's order. A desc
    // named twice counts once, with its first amount (logged). Posts `StorageDataChanged`.
    void Update(const protocol::StorageResponseModule& response);
    // The same from amounts already gathered (in desc order).
    void Update(const std::map<int32_t, int32_t>& items, int32_t capacity, int32_t ignoreLimitationTokens);

    // Units stored plus units predicted to arrive; every room test uses this sum.
    int32_t OccupiedCapacity() const {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{PredictedCapacity} + occupiedCapacity,
                                                        std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }
    bool IsEmpty() const { return Items.empty(); }
    // The free room for picking up that item: capacity less what is stored and predicted,
    // never below 0. The capacity is shared, so the desc id is not consulted; limitation
    // tokens are not either.
    int32_t GetMaxPickupAmount(int32_t /*itemDescId*/) const {
        return static_cast<int32_t>(std::max<int64_t>(int64_t{Capacity} - OccupiedCapacity(), 0));
    }
    // Occupied over capacity for the fill bars, 0 while the capacity is 0 (before the first
    // storage message), so a bar never reads NaN.
    float FillRatio() const;

    // Whether an action that can drop any of these entries may start: true with limitation
    // tokens or free room; on a full storage false as soon as one entry can really drop an
    // item (rows of a reward pool only within their levels). Entries that name no item
    // (currencies, experience) never block.
    template <typename TEntry>
    bool HasRoomForLoot(const std::vector<TEntry>& possibleDrops) const {
        static_assert(std::is_base_of_v<DropTableEntry, TEntry>);
        if (IgnoreLimitationTokens > 0 || OccupiedCapacity() < Capacity) return true;
        for (const TEntry& entry : possibleDrops) {
            if constexpr (std::is_base_of_v<RewardPoolEntry, TEntry>) {
                if (!entry.AppliesToLevel(CurrentPlayerLevel())) continue;
            }
            if (EntryDropsItem(entry)) return false;
        }
        return true;
    }
    // Whether one more unit of this item fits; true for desc ids that are no item.
    bool HasRoomForAnyItemOfType(int32_t itemDescId) const;

    // The stored items whose record passes the filter (all without one), in the order of
    // the last storage message; ids without an item record are left out of the listing,
    // since no list can show them.
    std::vector<Item> GetFilteredItems(const std::function<bool(const ItemDesc&)>& filter = {}) const;

    // The player's level for the reward-pool rows; the economy installs it.
    static std::function<int32_t()>& PlayerLevelSource();

    std::map<int32_t, int32_t> Items;
    // Predicted by the client, not yet confirmed; only Update clears it.
    int32_t PredictedCapacity = 0;
    // The sum of the amounts of the last storage message.
    int32_t occupiedCapacity = 0;
    int32_t Capacity = 0;
    int32_t IgnoreLimitationTokens = 0;

private:
    static int32_t CurrentPlayerLevel();
    static bool EntryDropsItem(const DropTableEntry& entry);
    void Replace(const std::vector<std::pair<int32_t, int32_t>>& ordered, int32_t capacity,
                 int32_t ignoreLimitationTokens);

    // The desc ids in the order of the last storage message.
    std::vector<int32_t> order;
};

}  // namespace tolvan
