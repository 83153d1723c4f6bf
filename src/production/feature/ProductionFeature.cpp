#include "production/feature/ProductionFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "production/ProductionMessageHandlers.h"
#include "production/feature/ProductionTypes.h"
#include "protocol/FarmBuffResponseModule.h"
#include "protocol/FertilizeUpdateResponseModule.h"
#include "protocol/StorageResponseModule.h"

namespace tolvan {

void RegisterProduction(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterProductionTypes);
    registry.AddViewHandlers(&RegisterProductionViewHandlers);

    // System-message handlers.
    using H = ProductionMessageHandlers;
    const auto production = std::make_shared<H>();
    registry.AddMessageHandler<protocol::StorageResponseModule>(BindHandler(production, &H::HandleStorageResponse));
    registry.AddMessageHandler<protocol::FertilizeUpdateResponseModule>(
        BindHandler(production, &H::HandleFertilizeUpdateResponse));
    registry.AddMessageHandler<protocol::FarmBuffResponseModule>(
        BindHandler(production, &H::HandleFarmBuffUpdateResponse));

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
