/*
 * Recognises the answer to a purchase by comparing the shop state saved in Start with each later
 * state given to IsAnsweredBy.
 */
#include "economy/LimitedShopPurchase.h"

#include "economy/LimitedShops.h"
#include "economy/records/LimitedShopItem.h"

namespace tolvan {

namespace {

const LimitedShopOffer* OfferOf(const LimitedShops& shops, int32_t shopDescId, int32_t uniqueId) {
    const auto shop = shops.shopData.find(shopDescId);
    return shop != shops.shopData.end() ? shop->second.GetOffer(uniqueId) : nullptr;
}

}  // namespace

// Must run before the answering list is applied to `shops`, or the saved counts would already
// include the purchase.
void LimitedShopPurchase::Start(int32_t shop, const LimitedShopItem& item, const LimitedShops& shops) {
    pending = true;
    shopDescId = shop;
    uniqueId = item.uniqueId;
    reward = item.reward;
    purchasesBefore = shops.GetPurchaseAmount(item.reward.descId);
    const LimitedShopOffer* offer = OfferOf(shops, shopDescId, uniqueId);
    // A missing offer is saved as 0, so its first appearance with one purchase counts as a rise.
    boughtBefore = offer != nullptr ? offer->boughtAmount : 0;
    windowStartBefore = offer != nullptr ? offer->limitStartTime : 0;
}

bool LimitedShopPurchase::IsAnsweredBy(const LimitedShops& shops) {
    if (!pending) return false;
    const LimitedShopOffer* offer = OfferOf(shops, shopDescId, uniqueId);
    const bool counted = shops.GetPurchaseAmount(reward.descId) > purchasesBefore;
    // A renewed window restarts the count: from 3 bought to 1 is no rise, but the changed start
    // time with 1 bought still answers.
    const bool bought = offer != nullptr && (offer->boughtAmount > boughtBefore ||
                                             (offer->limitStartTime != windowStartBefore && offer->boughtAmount > 0));
    if (!counted && !bought) return false;
    pending = false;
    return true;
}

}  // namespace tolvan
