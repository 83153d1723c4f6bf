#include "economy/UnlockInventory.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void UnlockInventory::Update(const std::vector<DescAmount>& entries) {
    unlocks.clear();
    for (const DescAmount& entry : entries) {
        if (!unlocks.emplace(entry.descId, entry.amount).second) {
            engine::Debug::LogErrorFormat("UnlockInventory: unlock {} listed twice; keeping the first", entry.descId);
        }
    }
    Game::EventBus().Post(TolvanEvent::InventoryUnlockUpdated, entries);
}

}  // namespace tolvan
