#include "tutorial/feature/TutorialFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "protocol/IsTutorialCompletedResponseModule.h"
#include "protocol/TutorialQuestListResponseModule.h"
#include "tutorial/TutorialMessageHandlers.h"
#include "tutorial/Tutorials.h"

namespace tolvan {

void RegisterTutorial(FeatureRegistry& registry) {
    // Types.

    // System-message handlers.
    using H = TutorialMessageHandlers;
    const auto tutorial = std::make_shared<H>();
    registry.AddMessageHandler<protocol::IsTutorialCompletedResponseModule>(
        BindHandler(tutorial, &H::HandleIsTutorialCompletedResponse));
    registry.AddMessageHandler<protocol::TutorialQuestListResponseModule>(
        BindHandler(tutorial, &H::HandleTutorialQuestListResponse));

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Game::Tutorials().Clear(); }});

    (void)registry;
}

}  // namespace tolvan
