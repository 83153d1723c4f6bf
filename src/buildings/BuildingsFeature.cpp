/*
 * Registers the building types and a hook that, on leaving a scene, empties the building
 * statistics and resets the fullscreen flag, so neither carries over into the next scene.
 */
#include "buildings/BuildingsFeature.h"

#include "buildings/BuildingStatistics.h"
#include "buildings/BuildingsTypes.h"
#include "buildings/UiBuildingView.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"

namespace tolvan {

void RegisterBuildings(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterBuildingsTypes);

    // System-message handlers.

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] {
        Game::BuildingStatistics().ClearData();
        UiBuildingView::IsFullscreenUiShown = false;
    }});

    (void)registry;
}

}  // namespace tolvan
