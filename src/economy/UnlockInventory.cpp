/*
 * Rebuilds the unlock map from the server's list before announcing it, so listeners that query it
 * see the new state.
 */
#include "economy/UnlockInventory.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void UnlockInventory::Update(const std::vector<DescAmount>& entries) {
    unlocks.clear();
    DuplicateEntries duplicates("UnlockInventory", "unlock");
    for (const DescAmount& entry : entries) {
        if (!unlocks.emplace(entry.descId, entry.amount).second) duplicates.Add(entry.descId);
    }
    duplicates.Report();
    // The payload is the list as received, repeated ids included.
    Game::EventBus().Post<TolvanEvent::InventoryUnlockUpdated>(entries);
}

}  // namespace tolvan
