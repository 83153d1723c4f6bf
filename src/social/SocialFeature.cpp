/*
 * Adds the social types to the feature registry, along with a scene hook that clears the pending
 * portrait generation tasks when a scene is left.
 */
#include "social/SocialFeature.h"

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "social/FarmerPortraitGenerator.h"
#include "social/SocialTypes.h"

namespace tolvan {

void RegisterSocial(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterSocialTypes);

    // System-message handlers.

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Game::FarmerPortraitGenerator().ClearGenerationTasks(); }});

    (void)registry;
}

}  // namespace tolvan
