#include "buildings/BuildingsFeature.h"

#include <memory>

#include "buildings/BuildingsMessageHandlers.h"
#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "protocol/BuildingPlacedResponseModule.h"
#include "protocol/BuildingStashResponseModule.h"
#include "protocol/ToolListReponseModule.h"

namespace tolvan {

void RegisterBuildings(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.
    using H = BuildingsMessageHandlers;
    const auto buildings = std::make_shared<H>();
    registry.AddMessageHandler<protocol::ToolListReponseModule>(BindHandler(buildings, &H::HandleToolList));
    registry.AddMessageHandler<protocol::BuildingStashResponseModule>(
        BindHandler(buildings, &H::HandleBuildingStashResponse));
    registry.AddMessageHandler<protocol::BuildingPlacedResponseModule>(
        BindHandler(buildings, &H::HandleBuildingPlacedResponse));

    // Scene hooks.

    (void)registry;
}

}  // namespace tolvan
