#include "orders/OrdersFeature.h"

#include "core/FeatureRegistry.h"
#include "orders/OrdersTypes.h"

namespace tolvan {

void RegisterOrders(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterOrdersTypes);

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
