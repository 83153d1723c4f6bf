/*
 * Plugs the buildings feature into the registry: its types, view handlers, server message
 * handlers, scene hooks and window templates. Nothing is handled here; the registry receives
 * functions to call later, and the work lies in the classes they belong to.
 */
#include "buildings/feature/BuildingsFeature.h"

#include "buildings/BuildingRequestLog.h"
#include "buildings/animals/AnimalPresenter.h"
#include "buildings/BuildingStatistics.h"
#include "buildings/BuildingsMessageHandlers.h"
#include "buildings/feature/BuildingsTypes.h"
#include "buildings/feature/BuildingsWindowHolders.h"
#include "buildings/UiBuildingView.h"
#include "buildings/UpgradableBuildingView.h"
#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "protocol/BuildingPlacedResponseModule.h"
#include "protocol/BuildingStashResponseModule.h"
#include "protocol/ToolListReponseModule.h"
#include <memory>

namespace tolvan {

void RegisterBuildings(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterBuildingsTypes);
    registry.AddViewHandlers(&RegisterBuildingsViewHandlers);

    // System-message handlers.
    using H = BuildingsMessageHandlers;
    // One handler object serves all three messages. The local pointer ends with this function, so
    // the bindings made from it must carry the ownership.
    const auto buildings = std::make_shared<H>();
    registry.AddMessageHandler<protocol::ToolListReponseModule>(BindHandler(buildings, &H::HandleToolList));
    registry.AddMessageHandler<protocol::BuildingStashResponseModule>(
        BindHandler(buildings, &H::HandleBuildingStashResponse));
    registry.AddMessageHandler<protocol::BuildingPlacedResponseModule>(
        BindHandler(buildings, &H::HandleBuildingPlacedResponse));

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] {
        // These four are reached through statics and outlive a scene, so they are emptied on
        // leaving; otherwise the next scene would start with the last one's requests, views and
        // fullscreen flag.
        Game::BuildingStatistics().ClearData();
        BuildingRequestLog::Instance().Reset();
        UiBuildingView::IsFullscreenUiShown = false;
        UpgradableBuildingView::UpgradableBuildings().clear();
    },
                            .SceneEntered = &AnimalPresenter::Install});

    // Window templates.
    registry.AddWindowHolders(&BindBuildingsWindowHolders);
}

}  // namespace tolvan
