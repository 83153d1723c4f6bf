#include "economy/SlotShops.h"

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void SlotShops::SetOffers(const protocol::SlotShopListResponseModule& message) {
    Offers.clear();
    DuplicateEntries duplicates("SlotShops", "shop");
    for (const auto& shop : message.shops) {
        if (!Offers.emplace(shop.descId, shop.offerDescIds).second) duplicates.Add(shop.descId);
    }
    duplicates.Report();
    Game::EventBus().Post<TolvanEvent::TailorOffersUpdated>();
}

}  // namespace tolvan
