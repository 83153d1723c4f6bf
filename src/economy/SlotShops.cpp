/*
 * Turns the server's slot shop message into a map that is rebuilt whole on each message, then
 * announced.
 */
#include "economy/SlotShops.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void SlotShops::SetOffers(const protocol::SlotShopListResponseModule& message) {
    shops.clear();
    DuplicateEntries duplicates("SlotShops", "shop");
    for (const auto& shop : message.shops) {
        const std::vector<int32_t> offers(shop.offerDescIds.begin(), shop.offerDescIds.end());
        if (!shops.emplace(shop.descId, offers).second) duplicates.Add(shop.descId);
    }
    duplicates.Report();
    Game::EventBus().Post<TolvanEvent::TailorOffersUpdated>();
}

// The pointer leads into the map itself, so it must not be kept across SetOffers, which clears the
// entries.
const std::vector<int32_t>* SlotShops::GetOffers(int32_t shopDescId) const {
    const auto found = shops.find(shopDescId);
    return found != shops.end() ? &found->second : nullptr;
}

}  // namespace tolvan
