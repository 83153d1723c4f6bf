#include "render/feature/RenderFeature.h"

#include "core/FeatureRegistry.h"
#include "render/LevelMoodController.h"
#include "render/feature/RenderComponentTypes.h"

namespace tolvan {

void RegisterRender(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterRenderComponentTypes);

    // System-message handlers.

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = &LevelMoodController::DestroyInstance});

    (void)registry;
}

}  // namespace tolvan
