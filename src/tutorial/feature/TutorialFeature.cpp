#include "tutorial/feature/TutorialFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "protocol/IsTutorialCompletedResponseModule.h"
#include "protocol/TutorialQuestListResponseModule.h"
#include "services/analytics/DeepLinkTargets.h"
#include "tutorial/ContextTutorialManager.h"
#include "tutorial/feature/TutorialTypes.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "tutorial/ui/TutorialContextPopupUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageHandlers.h"
#include "tutorial/Tutorials.h"

namespace tolvan {

void RegisterTutorial(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterTutorialTypes);
    // Context tutorials show their popup through the tutorial's window; a deep link runs one.
    ContextTutorialManager::ContextTutorialPopupPresenter() = [](int32_t tutorialDataDescId) {
        TutorialContextPopupUi::ShowForTutorialData(tutorialDataDescId);
    };
    DeepLinkTargets::Instance().RunContextTutorial = [](int32_t tutorialDataDescId, std::string& name) {
        FrontEnd* frontEnd = FrontEnd::Instance();
        const auto desc =
            frontEnd != nullptr ? frontEnd->DesignDB().GetById<TutorialDataDesc>(tutorialDataDescId) : nullptr;
        if (desc == nullptr) return false;
        name = desc->name;
        return ContextTutorialManager::RunTutorialStep(tutorialDataDescId);
    };
    // No deep link takes the player away while a tutorial runs.
    DeepLinkTargets::Instance().IsAnyTutorialActive = [] { return Game::TutorialManager().IsAnyAddonActive(); };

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
