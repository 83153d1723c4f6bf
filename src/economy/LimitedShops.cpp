#include "economy/LimitedShops.h"

#include <algorithm>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void LimitedShops::SetShopData(const protocol::LimitedShopListResponseModule& message) {
    Shops.clear();
    DuplicateEntries duplicates("LimitedShops", "shop");
    for (const auto& shop : message.shops) {
        if (!Shops.emplace(shop.descId, shop).second) duplicates.Add(shop.descId);
    }
    duplicates.Report();
    PurchaseCounts.clear();
    const std::size_t ids = message.purchasedDescIds.size();
    const std::size_t amounts = message.purchasedDescIdsAmounts.size();
    if (ids != amounts) {
        engine::Debug::LogWarningFormat("LimitedShops: {} purchased desc ids but {} amounts; pairing the first {}", ids,
                                        amounts, std::min(ids, amounts));
    }
    for (std::size_t i = 0; i < std::min(ids, amounts); ++i) {
        PurchaseCounts[message.purchasedDescIds[i]] = message.purchasedDescIdsAmounts[i];
    }
    Game::EventBus().Post<TolvanEvent::LimitShopOffersUpdated>();
}

}  // namespace tolvan
