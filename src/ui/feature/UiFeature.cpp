#include "ui/feature/UiFeature.h"

#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "ui/feature/UiComponentTypes.h"
#include "ui/feature/UiWindowTemplates.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterUi(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterUiKernelTypes);
    registry.AddTypes(&RegisterUiHudTypes);
    registry.AddTypes(&RegisterUiWindowTypes);

    // System-message handlers.

    // Scene hooks.
    // The window manager outlives the scene; its scene windows and scene-bound actions do not.
    registry.AddSceneHooks({.SceneLeft = [] {
        if (UiManager* ui = Game::UI().Get()) ui->Dispose();
    }});

    // Window templates.
    registry.AddWindowTemplates(&RegisterUiWindowTemplates);
}

}  // namespace tolvan
