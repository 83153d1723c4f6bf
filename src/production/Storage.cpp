/*
 * Keeps the item amounts, their listing order and the occupied total in step, and answers the room
 * and listing queries from them. Both Update overloads end in Replace, the one place here that
 * rewrites this state, which posts the change once everything is set. Item records are looked up
 * in the design data on each query, so the answers also depend on whether that data is there.
 */
#include "production/Storage.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/DuplicateEntries.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "protocol/StorageResponseModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

namespace {

// Without a front end no id has an item record: the listing is then empty and
// HasRoomForAnyItemOfType answers true.
DesignDB* Db() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? &frontEnd->DesignDB() : nullptr;
}

std::shared_ptr<ItemDesc> ItemRecord(int32_t descId) {
    DesignDB* db = Db();
    return db != nullptr ? db->GetById<ItemDesc>(descId) : nullptr;
}

}  // namespace

int32_t Storage::GetItemAmount(int32_t descId) const {
    const auto found = Items.find(descId);
    return found == Items.end() ? 0 : found->second;
}

void Storage::Update(const protocol::StorageResponseModule& response) {
    std::vector<std::pair<int32_t, int32_t>> ordered;
    ordered.reserve(response.items.size());
    // A desc listed twice keeps its first place and its last amount, the newest the server
    // wrote; the fill level then agrees with the amounts shown.
    DuplicateEntries duplicates("StorageResponseModule", "desc", DuplicateEntries::Keep::Last);
    // The entries (7, 5), (9, 2), (7, 3) become (7, 3), (9, 2), which occupy 5 units.
    for (const auto& entry : response.items) {
        const auto seen = std::find_if(ordered.begin(), ordered.end(),
                                       [&](const auto& kept) { return kept.first == entry.descId; });
        if (seen != ordered.end()) {
            duplicates.Add(entry.descId);
            seen->second = entry.amount;
            continue;
        }
        ordered.emplace_back(entry.descId, entry.amount);
    }
    duplicates.Report();
    Replace(ordered, response.capacity, response.ignoreLimitationTokens);
}

void Storage::Update(const std::map<int32_t, int32_t>& items, int32_t capacity, int32_t ignoreLimitationTokens) {
    // The pairs are copied before Replace clears the map, so the storage's own Items may be passed
    // in.
    Replace({items.begin(), items.end()}, capacity, ignoreLimitationTokens);
}

// Expects each id once: a repeated one would be listed twice and add both amounts to the total,
// while Items keeps only the last.
void Storage::Replace(const std::vector<std::pair<int32_t, int32_t>>& ordered, int32_t capacity,
                      int32_t ignoreLimitationTokens) {
    Items.clear();
    order.clear();
    // Summed wide and held at the int range, so huge amounts cannot wrap into a storage that looks empty.
    int64_t occupied = 0;
    for (const auto& [descId, amount] : ordered) {
        Items[descId] = amount;
        order.push_back(descId);
        occupied += amount;
    }
    occupiedCapacity = static_cast<int32_t>(
        std::clamp<int64_t>(occupied, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // The new total takes the place of the predictions; keeping them would count goods that have
    // since arrived twice.
    PredictedCapacity = 0;
    Capacity = capacity;
    IgnoreLimitationTokens = ignoreLimitationTokens;
    // Posted last, so handlers see amounts, order and capacity of the same message.
    Game::EventBus().Post<TolvanEvent::StorageDataChanged>();
}

// Not capped at 1: 120 units in a capacity of 100 give 1.2.
float Storage::FillRatio() const {
    if (Capacity <= 0) return 0.0f;
    return static_cast<float>(OccupiedCapacity()) / static_cast<float>(Capacity);
}

bool Storage::HasRoomForAnyItemOfType(int32_t itemDescId) const {
    if (IgnoreLimitationTokens > 0) return true;
    // Ids without an item record take no storage space, so they never block.
    if (ItemRecord(itemDescId) == nullptr) return true;
    return GetMaxPickupAmount(itemDescId) > 0;
}

std::vector<Item> Storage::GetFilteredItems(const std::function<bool(const ItemDesc&)>& filter) const {
    std::vector<Item> listed;
    for (const int32_t descId : order) {
        const auto amount = Items.find(descId);
        // Items is public and can change apart from the order list, so an id may be missing from
        // it.
        if (amount == Items.end()) continue;
        std::shared_ptr<ItemDesc> desc = ItemRecord(descId);
        if (desc == nullptr) continue;
        if (filter && !filter(*desc)) continue;
        listed.emplace_back(std::move(desc), -1, amount->second, false);
    }
    return listed;
}

std::function<int32_t()>& Storage::PlayerLevelSource() {
    static std::function<int32_t()> source;
    return source;
}

int32_t Storage::CurrentPlayerLevel() {
    const auto& source = PlayerLevelSource();
    // Level 0 stands in until a source is installed.
    return source ? source() : 0;
}

// True only for an entry that names an item and can yield at least one unit. A maximum of 0 yields
// nothing, and a range such as 3 to 2 counts as no drop.
bool Storage::EntryDropsItem(const DropTableEntry& entry) {
    if (ItemRecord(entry.descId) == nullptr) return false;
    return entry.weight > 0.0f && entry.maxAmount >= 1 && entry.maxAmount >= entry.minAmount;
}

}  // namespace tolvan
