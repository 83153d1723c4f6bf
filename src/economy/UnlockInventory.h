#pragma once

// The unlocks the player owns, by desc id.

#include <cstdint>
#include <map>
#include <vector>

#include "world/desc/DescAmount.h"

namespace tolvan {

class UnlockInventory {
public:
    UnlockInventory() = default;

    // Named by the server's list, whatever its amount.
    bool Has(int32_t descId) const { return unlocks.contains(descId); }
    // The amount; 0 when the desc id is not named.
    int32_t Get(int32_t descId) const {
        const auto found = unlocks.find(descId);
        return found == unlocks.end() ? 0 : found->second;
    }

    // Every owned desc id, in ascending order.
    std::vector<int32_t> DescIds() const {
        std::vector<int32_t> ids;
        ids.reserve(unlocks.size());
        for (const auto& [descId, amount] : unlocks) ids.push_back(descId);
        return ids;
    }

    // Replaces the owned unlocks by the server's list. A desc id sent twice is logged
    // and the first entry kept. Posts `InventoryUnlockUpdated` with the list.
    void Update(const std::vector<DescAmount>& entries);

private:
    std::map<int32_t, int32_t> unlocks;
};

}  // namespace tolvan
