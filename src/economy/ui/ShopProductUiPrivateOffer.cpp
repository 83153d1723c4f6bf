/*
 * Ties a shop item to the player's matching private offer and works out the end time from it.
 * SetContent must store the offer before calling the base version, because that one calls
 * GetProductEndTime, which reads the stored pair.
 */
#include "economy/ui/ShopProductUiPrivateOffer.h"

#include "core/Game.h"
#include "economy/PrivateOffer.h"
#include "economy/records/PrivateOfferDesc.h"
#include "economy/records/ProductDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void ShopProductUiPrivateOffer::RegisterType() {
    static const bool registered = [] {
        ShopProductUiLimitedTimeProduct::RegisterType();
        engine::TypeRegistry::Register<ShopProductUiPrivateOffer>("Tolvan.ShopProductUiPrivateOffer")
            .Base<ShopProductUiLimitedTimeProduct>();
        return true;
    }();
    (void)registered;
}

void ShopProductUiPrivateOffer::SetContent(const ProductDesc& desc) {
    // Cleared first, so a product without a matching offer does not keep the previous one's end
    // time.
    privateOfferModule.reset();
    privateOfferDesc.reset();
    for (const protocol::PrivateOfferModule& offer : Game::PrivateOffer().currentOffers) {
        const auto offerDesc = RecordExtensionMethods::PrivateOfferDesc(offer);
        if (offerDesc && offerDesc->productDescId == desc.id) {
            privateOfferModule = offer;
            privateOfferDesc = offerDesc;
            break;
        }
    }
    ShopProductUiLimitedTimeProduct::SetContent(desc);
}

int64_t ShopProductUiPrivateOffer::GetProductEndTime(const ProductDesc&) {
    // Without a match the offer ends now, so Update reports it as soon as server time moves on.
    if (!privateOfferModule || !privateOfferDesc) return ServerTime::GetCurrentServerTime();
    // Widened before multiplying: a limit of 40000 gives 2400000000, too large for 32 bits.
    return privateOfferModule->startTime + static_cast<int64_t>(privateOfferDesc->timeLimit) * 60000;
}

}  // namespace tolvan
