#include "orders/OrdersFeature.h"

#include "core/FeatureRegistry.h"

namespace tolvan {

void RegisterOrders(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
