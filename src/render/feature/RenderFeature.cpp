#include "render/feature/RenderFeature.h"

#include "core/FeatureRegistry.h"
#include "net/SystemMessageHandlers.h"
#include "render/feature/RenderComponentTypes.h"
#include "render/mood/LevelMoodController.h"
#include "render/mood/MoodPresenter.h"
#include "render/mesh/SceneBakeReport.h"

namespace tolvan {

void RegisterRender(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterRenderComponentTypes);

    // System-message handlers: the server's rain, once the scene is synced.
    SystemMessageHandlers::Hooks().EnableRain = [](bool enable) { LevelMoodController::Instance()->EnableRain(enable); };

    // Scene hooks.
    // The scene's baking is counted while it is built and reported once it is entered.
    registry.AddSceneHooks({.SceneLeft =
                                [] {
                                    LevelMoodController::DestroyInstance();
                                    SceneBakeReport::Reset();
                                },
                            .SceneEntered =
                                [] {
                                    MoodPresenter::Install();
                                    SceneBakeReport::Present();
                                }});
}

}  // namespace tolvan
