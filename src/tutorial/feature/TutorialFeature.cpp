#include "tutorial/feature/TutorialFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "protocol/IsTutorialCompletedResponseModule.h"
#include "protocol/TutorialQuestListResponseModule.h"
#include "services/analytics/ABTestFlags.h"
#include "services/analytics/DeepLinkTargets.h"
#include "tutorial/OpenUiAddonElement.h"
#include "tutorial/ContextTutorialManager.h"
#include "tutorial/feature/TutorialTypes.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "tutorial/ui/TutorialContextPopupUi.h"
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"
#include "tutorial/ui/TutorialGiftingUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageHandlers.h"
#include "tutorial/Tutorials.h"

namespace tolvan {

namespace {

// The tutorial's gift windows and its overview come from the window manager's holders; with no
// window manager (no scene yet) nothing opens, and the tutorial goes on.
UiCatalogue* Catalogue() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) engine::Debug::LogError("Tutorial: no window manager to open the tutorial's window in");
    return ui != nullptr ? &ui->Catalogue() : nullptr;
}

template <class Window>
void OpenHeld(LazyUiInstance<Window> UiCatalogue::*holder) {
    UiCatalogue* catalogue = Catalogue();
    if (catalogue == nullptr) return;
    if (Window* window = (catalogue->*holder).Instance().Get()) window->Open();
}

// Queued as a popup, so that it waits for whatever the tutorial's end still shows.
void QueueGameLoopOverview() {
    if (!ABTestFlags::ShowGameloopOverviewUi) return;
    UiCatalogue* catalogue = Catalogue();
    if (catalogue == nullptr) return;
    if (TutorialGameLoopOverviewUi* overview = catalogue->TutorialGameLoopOverviewUi.Instance().Get())
        Game::UI()->EnqueueUiElement(overview, {}, 0.0f);
}

}  // namespace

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
    // What a tutorial step opens.
    OpenUiAddonElement::WorldMapGiftingOpener() = [] { OpenHeld(&UiCatalogue::TutorialWorldMapUi); };
    OpenUiAddonElement::QuestLogGiftingOpener() = [] { OpenHeld(&UiCatalogue::TutorialQuestLogUi); };
    OpenUiAddonElement::GameLoopOverviewOpener() = &QueueGameLoopOverview;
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
