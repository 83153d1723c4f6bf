#include "economy/ui/ShopProductUiEventOffer.h"

#include "core/Game.h"
#include "economy/Events.h"
#include "economy/records/ProductDesc.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"

namespace tolvan {

void ShopProductUiEventOffer::RegisterType() {
    static const bool registered = [] {
        ShopProductUiLimitedTimeProduct::RegisterType();
        engine::TypeRegistry::Register<ShopProductUiEventOffer>("Tolvan.ShopProductUiEventOffer")
            .Base<ShopProductUiLimitedTimeProduct>();
        return true;
    }();
    (void)registered;
}

int64_t ShopProductUiEventOffer::GetProductEndTime(const ProductDesc& desc) {
    // A product no running event offers any more has ended now, not at the epoch's -1.
    const int64_t end = Game::Events().GetEventOfferEndTime(desc);
    return end < 0 ? ServerTime::GetCurrentServerTime() : end;
}

}  // namespace tolvan
