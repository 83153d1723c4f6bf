#include "economy/SlotShops.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void SlotShops::SetOffers(const protocol::SlotShopListResponseModule& message) {
    Offers.clear();
    for (const auto& shop : message.shops) {
        if (!Offers.emplace(shop.descId, shop.offerDescIds).second) {
            engine::Debug::LogErrorFormat("SlotShops: shop {} listed twice; keeping the first", shop.descId);
        }
    }
    Game::EventBus().Post(TolvanEvent::TailorOffersUpdated);
}

}  // namespace tolvan
