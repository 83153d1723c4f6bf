/*
 * Adds a single scene hook to the registry it is given: when a scene is left, the game's minigame
 * object is told.
 */
#include "minigames/MinigamesFeature.h"

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "minigames/Minigame.h"

namespace tolvan {

void RegisterMinigames(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Game::Minigame().OnSceneChange(); }});

    (void)registry;
}

}  // namespace tolvan
