/*
 * Holds the latest limited-shop state from the server and answers questions about limits from it.
 * SetShopData replaces everything and then tells listeners; the queries read the stored maps, or
 * take an offer together with its record item. Offers carry the window start and bought amount,
 * while the window length and purchase limit come from the item, so most limit answers need both.
 */
#include "economy/LimitedShops.h"

#include <algorithm>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/records/LimitedShopDesc.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"

namespace tolvan {

namespace {

LimitedShopData ToShopData(const protocol::LimitedShopResponseModule& shop) {
    LimitedShopData data;
    DuplicateEntries duplicates("LimitedShops", "offer");
    for (const auto& offer : shop.offers) {
        if (!data.offers.emplace(offer.offerUniqueId, LimitedShopOffer{offer.limitStartTime, offer.boughtAmount}).second)
            duplicates.Add(offer.offerUniqueId);
    }
    duplicates.Report();
    return data;
}

}  // namespace

// Clears the map first, so pointers handed out earlier by GetShopData are invalid after this call.
void LimitedShops::SetShopData(const protocol::LimitedShopListResponseModule& message) {
    shopData.clear();
    DuplicateEntries duplicates("LimitedShops", "shop");
    for (const auto& shop : message.shops) {
        // The conversion runs before the insert is tried, so repeated offers are reported even for
        // a shop that is then dropped.
        if (!shopData.emplace(shop.descId, ToShopData(shop)).second) {
            duplicates.Add(shop.descId);
            continue;
        }
        engine::Debug::Log("LimitedShopListResponseModule: Shop with desc id " + std::to_string(shop.descId) +
                           " has " + std::to_string(shop.offers.size()) + " entries.");
    }
    duplicates.Report();
    descIdPurchases.clear();
    const std::size_t ids = message.purchasedDescIds.size();
    const std::size_t amounts = message.purchasedDescIdsAmounts.size();
    if (ids != amounts) {
        engine::Debug::LogWarningFormat("LimitedShops: {} purchased desc ids but {} amounts; pairing the first {}", ids,
                                        amounts, std::min(ids, amounts));
    }
    for (std::size_t i = 0; i < std::min(ids, amounts); ++i) {
        // A repeated desc id takes the last amount, unlike shops and offers, where the first is
        // kept.
        descIdPurchases[message.purchasedDescIds[i]] = message.purchasedDescIdsAmounts[i];
    }
    // Posted last so that listeners read the new shops and the new counts together.
    Game::EventBus().Post<TolvanEvent::LimitShopOffersUpdated>();
}

const LimitedShopData* LimitedShops::GetShopData(const LimitedShopDesc& shopDesc) const {
    const auto found = shopData.find(shopDesc.id);
    return found != shopData.end() ? &found->second : nullptr;
}

int32_t LimitedShops::GetPurchaseAmount(int32_t descId) const {
    const auto found = descIdPurchases.find(descId);
    return found != descIdPurchases.end() ? found->second : 0;
}

// Offers without a matching record item are skipped, as their window length is unknown. A window
// ending exactly now is not yet over.
bool LimitedShops::IsAnyOfferLimitExpired(const LimitedShopDesc& shopDesc) const {
    const LimitedShopData* data = GetShopData(shopDesc);
    if (data == nullptr) return false;
    const int64_t now = ServerTime::GetCurrentServerTime();
    return std::any_of(data->offers.begin(), data->offers.end(), [&](const auto& entry) {
        const LimitedShopItem* item = shopDesc.FindItem(entry.first);
        return item != nullptr && LimitEndTime(entry.second, *item) < now;
    });
}

// Works in milliseconds: a start of 1000 with 7 days ends at 604801000.
int64_t LimitedShops::LimitEndTime(const LimitedShopOffer& offer, const LimitedShopItem& item) {
    return offer.limitStartTime + static_cast<int64_t>(item.limitDays) * MillisecondsPerDay;
}

int64_t LimitedShops::GetRunningRefillTimeLeftMs(const LimitedShopOffer* offer, const LimitedShopItem& item) {
    if (offer == nullptr || item.limitPurchases <= 0 || offer->boughtAmount < item.limitPurchases) return 0;
    return LimitEndTime(*offer, item) - ServerTime::GetCurrentServerTime();
}

// With a limit of 5 and 2 bought, 3 are left; once the window is past, 5; with 7 bought, 0.
// Without an offer nothing counts as bought.
int32_t LimitedShops::RemainingPurchases(const LimitedShopOffer* offer, const LimitedShopItem& item) {
    const bool windowPast = offer != nullptr && LimitEndTime(*offer, item) < ServerTime::GetCurrentServerTime();
    const int32_t bought = offer == nullptr || windowPast ? 0 : offer->boughtAmount;
    return std::max(0, item.limitPurchases - bought);
}

}  // namespace tolvan
