#include "economy/ui/ShopProductUiEventOffer.h"

#include <algorithm>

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
    for (const auto& [uniqueId, event] : Game::Events().RunningEvents) {
        const auto& offers = event.AvailableOffers;
        if (std::find(offers.begin(), offers.end(), desc.id) != offers.end()) return event.EndTime;
    }
    return ServerTime::GetCurrentServerTime();
}

}  // namespace tolvan
