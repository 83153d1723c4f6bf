/*
 * Holds the product list the server sent and filters it into what a shop tab shows. SetProducts
 * rebuilds the list and announces it, while the getters return copies and leave it as it is. The
 * currency and energy tabs show the result of GetAllProducts directly. The private offer and event
 * tabs use that result as a pool to look products up in and walk the current offers or running
 * events instead, so their order comes from there and not from priority. Those two read the server
 * clock on every call, so the same list can give a different tab later.
 */
#include "economy/ShopProducts.h"

#include <algorithm>
#include <string>

#include "core/DuplicateEntries.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Events.h"
#include "economy/Payment.h"
#include "economy/PrivateOffer.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "engine/app/Log.h"
#include "net/time/ServerTime.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

namespace {

// Whether the running events' end for the product (early for a real-money one) has passed.
bool EndsEarlyBy(const Product& product, int64_t now) {
    // An end equal to now already counts as passed, just as for the event's own end in
    // EventProducts. A product without a record counts as not ended.
    const ProductDesc* desc = product.Desc();
    return desc != nullptr && Game::Events().GetEventOfferEndTime(*desc) <= now;
}

}  // namespace

ShopProducts::ShopProducts()
    : IsOfferedByStore([](const std::string& externalProductId) {
          // Asked again for each listing, so a real-money product can appear or vanish between two
          // calls without a new server list.
          return Game::Payment().GetStoreProduct(externalProductId).has_value();
      }) {}

void ShopProducts::SetProducts(const protocol::List<protocol::ServerProductModule>& modules) {
    products.clear();
    DuplicateEntries duplicates("ShopProducts", "product");
    for (const auto& module : modules) {
        // Searching the vector keeps the products in server order: ids 7, 9, 7 leave 7, 9 and
        // report the second 7.
        const bool seen = std::any_of(products.begin(), products.end(),
                                      [&](const Product& held) { return held.DescId == module.descId; });
        if (seen) {
            duplicates.Add(module.descId);
            continue;
        }
        products.emplace_back(module.descId);
    }
    duplicates.Report();
    // Posted once the list is complete, so a listener that reads it back gets the new products.
    Game::EventBus().Post<TolvanEvent::OnShopProductsSet>();
}

std::vector<Product> ShopProducts::GetAllProducts(ShopType shopTab) const {
    std::vector<Product> found;
    for (const Product& product : products) {
        const ProductDesc* desc = product.Desc();
        if (desc == nullptr) {
            engine::Debug::LogError("ProductDesc is NULL for product with descId " + std::to_string(product.DescId));
            continue;
        }
        if (desc->shopType != shopTab) continue;
        // An empty IsOfferedByStore hides real-money products, since calling an empty
        // std::function would throw.
        if (product.IsRealCurrency() && !(IsOfferedByStore && IsOfferedByStore(desc->externalProductId))) continue;
        found.push_back(product);
    }
    // Lower numbers come first and equal ones keep server order: A, B, C with priorities 2, 1, 2
    // become B, A, C. The comparison dereferences Desc() unchecked and relies on the null check in
    // the loop above.
    std::stable_sort(found.begin(), found.end(),
                     [](const Product& a, const Product& b) { return a.Desc()->priority < b.Desc()->priority; });
    return found;
}

std::vector<Product> ShopProducts::GetAvailableProducts(ShopType shopType) const {
    switch (shopType) {
        case ShopType::Gems:
        case ShopType::Coins:
        case ShopType::Energy: return GetAllProducts(shopType);
        case ShopType::PrivateOffer: return PrivateOfferProducts(GetAllProducts(shopType));
        case ShopType::Event: return EventProducts(GetAllProducts(shopType));
        // Leaves the switch for the error below, so the caller gets an empty list.
        case ShopType::Customizations: break;
    }
    const std::string name = shopType == ShopType::Customizations ? "Customizations"
                                                                   : std::to_string(static_cast<int>(shopType));
    engine::Debug::LogError("ShopType: " + name + " is currently not supported!");
    return {};
}

std::vector<Product> ShopProducts::PrivateOfferProducts(const std::vector<Product>& sorted) const {
    std::vector<Product> shown;
    const int64_t now = ServerTime::GetCurrentServerTime();
    for (const protocol::PrivateOfferModule& offer : Game::PrivateOffer().currentOffers) {
        const std::shared_ptr<PrivateOfferDesc> offerDesc = RecordExtensionMethods::PrivateOfferDesc(offer);
        if (!offerDesc || RecordExtensionMethods::EndTime(offer) <= now) continue;
        // The pool lacks real-money products the store does not offer, so an offer for one of
        // those also ends in the error below.
        const auto match = std::find_if(sorted.begin(), sorted.end(), [&](const Product& product) {
            return product.DescId == offerDesc->productDescId;
        });
        if (match == sorted.end()) {
            engine::Debug::LogError("Could not find any available product for PrivateOfferModule with DescId:" +
                                    std::to_string(offer.descId));
            continue;
        }
        shown.push_back(*match);
    }
    return shown;
}

std::vector<Product> ShopProducts::EventProducts(const std::vector<Product>& sorted) const {
    std::vector<Product> shown;
    const int64_t now = ServerTime::GetCurrentServerTime();
    for (const auto& event : Game::Events().RunningEvents) {
        // An ended event sells nothing more, whatever the currency.
        if (event->Ended || event->EndTime <= now) continue;
        // Display order follows the running events and then each event's own offer list. An offer
        // id without a product in the pool is passed over without a log.
        for (const int32_t offerId : event->AvailableOffers) {
            for (const Product& product : sorted) {
                // A real-money offer stops before its event does.
                if (product.DescId == offerId && !EndsEarlyBy(product, now)) shown.push_back(product);
            }
        }
    }
    return shown;
}

}  // namespace tolvan
