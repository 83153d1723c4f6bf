#include "tutorial/TutorialFeature.h"

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "tutorial/Tutorials.h"

namespace tolvan {

void RegisterTutorial(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Game::Tutorials().Clear(); }});

    (void)registry;
}

}  // namespace tolvan
