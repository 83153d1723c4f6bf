#include "orders/feature/OrdersFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "orders/OrdersMessageHandlers.h"
#include "orders/feature/OrdersTypes.h"
#include "protocol/CargoEntryUpdateResponseModule.h"
#include "protocol/CargoSetAnimationStartedResponseModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "protocol/ExpeditionUpdateResponseModule.h"
#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardProgressRewardResponseModule.h"
#include "protocol/RewardChestResponseModule.h"

namespace tolvan {

void RegisterOrders(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterOrdersTypes);

    // System-message handlers.
    using H = OrdersMessageHandlers;
    const auto orders = std::make_shared<H>();
    registry.AddMessageHandler<protocol::OrderboardListResponseModule>(
        BindHandler(orders, &H::HandleOrderboardListResponse));
    registry.AddMessageHandler<protocol::OrderboardProgressRewardResponseModule>(
        BindHandler(orders, &H::HandleOrderboardProgressRewardResponse));
    registry.AddMessageHandler<protocol::RewardChestResponseModule>(BindHandler(orders, &H::HandleRewardChestResponse));
    registry.AddMessageHandler<protocol::CargoboardUpdateResponseModule>(
        BindHandler(orders, &H::HandleCargoboardResponseModule));
    registry.AddMessageHandler<protocol::CargoEntryUpdateResponseModule>(
        BindHandler(orders, &H::HandleCargoEntryUpdateModule));
    registry.AddMessageHandler<protocol::CargoSetAnimationStartedResponseModule>(
        BindHandler(orders, &H::HandleCargoSetAnimationStartedModule));
    registry.AddMessageHandler<protocol::ExpeditionUpdateResponseModule>(
        BindHandler(orders, &H::HandleExpeditionUpdateResponse));

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
