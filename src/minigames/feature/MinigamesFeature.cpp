/*
 * Ties the minigames, fishing included, into the rest of the game. Most of the work is handed to
 * the registry as callbacks for types, view handlers, window holders, server messages and scene
 * changes, and these do their work when the registry runs them. Two hooks are set directly
 * instead: the window shared by buildings and the maker of the head-up element. Game-wide objects
 * are fetched inside the callbacks, so they need not exist yet when this runs.
 */
#include "minigames/feature/MinigamesFeature.h"

#include <memory>

#include "buildings/UiBuildingView.h"
#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "world/views/ObjView.h"
#include "minigames/Minigame.h"
#include "minigames/MinigameDesc.h"
#include "minigames/MinigamesMessageHandlers.h"
#include "minigames/actors/MinigameActorDesc.h"
#include "minigames/actors/MinigameActorBubbleUi.h"
#include "minigames/actors/MinigameActorView.h"
#include "minigames/fishing/FishableObjView.h"
#include "minigames/fishing/FishingExclamationMarkUi.h"
#include "minigames/fishing/FishingMiniGameBehaviourOtherPlayer.h"
#include "minigames/fishing/FishingMiniGameBehaviourPlayer.h"
#include "minigames/fishing/FishingResultBubbleUi.h"
#include "minigames/fishing/FishingRodSettings.h"
#include "minigames/fishing/FishingRodToolRenderer.h"
#include "minigames/fishing/FishingUi.h"
#include "minigames/ui/ComboBuildingCustomBubble.h"
#include "minigames/ui/ComboMinigameUi.h"
#include "protocol/ComboMinigameListResponseModule.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "protocol/MinigameProgressResponseModule.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/hud/MinigameHUD.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void RegisterMinigames(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes([] {
        // A type missing from this list is not registered by this feature, so a new view, window
        // or record needs its line here.
        FishingMiniGameBehaviourPlayer::RegisterType();
        FishingMiniGameBehaviourOtherPlayer::RegisterType();
        FishableObjView::RegisterType();
        FishingUi::RegisterType();
        FishingResultBubbleUi::RegisterType();
        FishingExclamationMarkUi::RegisterType();
        FishingRodToolRenderer::RegisterType();
        FishingRodSettings::RegisterType();
        MinigameDesc::RegisterType();
        MinigameActorDesc::RegisterType();
        // Registers the name that MinigameActorDesc::ViewType returns; the two strings must stay
        // equal for the record to lead to its view.
        MinigameActorView::RegisterType();
        MinigameActorBubbleUi::RegisterType();
        ComboMinigameUi::RegisterType();
        ComboBuildingCustomBubble::RegisterType();
        MinigameHUD::RegisterType();
    });
    // A cooking station's building opens the window manager's cooking window.
    UiBuildingView::SharedWindows["minigames"] = &ComboMinigameUi::WindowOfBuilding;
    registry.AddViewHandlers([] {
        // Binds the view's server message handlers under its class name, the same text as its
        // ViewClassName and without the prefix of the registered type name.
        ObjView::RegisterModules<MinigameActorView>("MinigameActorView");
        ObjView::RegisterModules<FishableObjView>("FishableObjView");
    });
    registry.AddWindowHolders([] {
        BindUiHolder<FishingUi>("FishingUi", TOLVAN_UI_PREFAB_GETTER(Popups, FishingUi));
        // The name and the template differ from the class name here, so a search for the class
        // name does not find either.
        BindUiHolder<ComboMinigameUi>("ComboCookingUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, ComboCookingUi));
    });

    // The first progress makes the head-up element; without a window manager (no scene UI)
    // there is nothing to show it on.
    Minigame::CreateHudElement = [] {
        // Called for its effect of making the element; the returned value is not needed.
        if (UiManager* ui = Game::UI().Get()) ui->Catalogue().MinigameHUDButton.Instance();
    };

    // System-message handlers.
    using H = MinigamesMessageHandlers;
    // One handler object serves the three bindings below. It has no state of its own, so the order
    // in which the messages arrive does not matter to it.
    const auto minigames = std::make_shared<H>();
    // The message type picks the handler, so the type named here must be the one the bound method
    // takes.
    registry.AddMessageHandler<protocol::MinigameProgressResponseModule>(
        BindHandler(minigames, &H::HandleMinigameProgressUpdate));
    registry.AddMessageHandler<protocol::ComboMinigameListResponseModule>(
        BindHandler(minigames, &H::HandleComboMinigameListResponse));
    registry.AddMessageHandler<protocol::ComboMinigameResponseModule>(
        BindHandler(minigames, &H::HandleComboMinigameUpdateResponse));

    // Scene hooks.
    registry.AddSceneHooks({.SceneLeft = [] { Game::Minigame().OnSceneChange(); }});

    (void)registry;
}

}  // namespace tolvan
