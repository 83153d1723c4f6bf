/*
 * Connects the harvesting code to the user interface and the economy through function hooks, so
 * that the lower layers need not name the windows, bars or player data they use.
 * RegisterHarvesting hands the type and view-handler registration to the registry and installs the
 * hooks directly. Most hooks look up the UI manager or a view when they are called, not when they
 * are installed, and do nothing if it is absent.
 */
#include "production/feature/HarvestingTypes.h"

#include "buildings/ui/ToolUpgradeUi.h"
#include "core/FeatureRegistry.h"
#include "economy/RewardResponseHandler.h"
#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/scene/GameObject.h"
#include "production/InteractionProcedure.h"
#include "production/Storage.h"
#include "production/harvesting/AnimalFeedingAnimationDirector.h"
#include "production/harvesting/CoopHarvestableObjDesc.h"
#include "production/harvesting/CoopHarvestableObjView.h"
#include "production/harvesting/CoopObjInfoComponent.h"
#include "production/harvesting/FallingFruitsAnimator.h"
#include "production/harvesting/FishableObjDesc.h"
#include "production/harvesting/HarvestableObjSimpleAnimationDirector.h"
#include "production/harvesting/NoIHarvestableObjAnimationDirectorNeeded.h"
#include "production/harvesting/HarvestableAnimatorDirector.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "production/ui/StorageUi.h"
#include "ui/hud/StorageButtonUi.h"
#include "ui/popups/StorageFullAnnouncementUi.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/InteractionProgressBar.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

namespace {

void RegisterHarvestingTypes() {
    HarvestableObjDesc::RegisterType();
    HarvestableObjView::RegisterType();
    CoopHarvestableObjDesc::RegisterType();
    CoopHarvestableObjView::RegisterType();
    FishableObjDesc::RegisterType();
    CoopObjInfoComponent::RegisterType();
    HarvestableAnimatorDirector::RegisterType();
    FallingFruitsAnimator::RegisterType();
    HarvestableObjSimpleAnimationDirector::RegisterType();
    NoIHarvestableObjAnimationDirectorNeeded::RegisterType();
    AnimalFeedingAnimationDirector::RegisterType();
    InteractionProcedure::RegisterType();
    StorageUi::RegisterType();
}

void RegisterHarvestingViewHandlers() {
    ObjView::RegisterModules<HarvestableObjView>("HarvestableObjView");
    ObjView::RegisterModules<CoopHarvestableObjView>("CoopHarvestableObjView");
}

// Returns the bar as a plain component, which is the form ProgressBarRemover takes it back in.
// Null means that no bar could be made, either because there is no UI manager or because the child
// was not created.
engine::Component* SpawnProgressBar(InteractionProcedure& procedure) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return nullptr;
    auto* bar = ui->CreateChild<InteractionProgressBar>(TOLVAN_UI_PREFAB(MiscElements, InteractionProgressBar), nullptr);
    if (bar == nullptr) return nullptr;
    bar->Init(&procedure, procedure.interactiveObj.Get(), InteractionProgressBar::InteractionMode::Solo);
    // Posted after Init, so listeners receive a bar that already knows its procedure and its
    // object.
    Game::EventBus().Post<TolvanEvent::OnProgressBarSpawned>(engine::Handle<InteractionProgressBar>(bar));
    return bar;
}

}  // namespace

void RegisterHarvesting(FeatureRegistry& registry) {
    registry.AddTypes(&RegisterHarvestingTypes);
    registry.AddViewHandlers(&RegisterHarvestingViewHandlers);
    // Storage gets a function instead of a number, so each call reads the player's level at that
    // moment and a level-up needs no new registration.
    Storage::PlayerLevelSource() = [] { return Game::PlayerExp().Level(); };
    InteractionProcedure::ProgressBarSpawner() = &SpawnProgressBar;
    ToolUpgradeUi::HarvestableListing() = &HarvestableObjDesc::ListedInToolUpgrade;
    RewardResponseHandler::SourceLootEffect() = [](int32_t sourceObjectId) {
        // The cast gives null both for an id without a view and for a view of another kind, so
        // rewards from such sources play no loot effect here.
        if (auto* harvestable = dynamic_cast<HarvestableObjView*>(ObjViewRegistry::Instance().GetView(sourceObjectId).Get()))
            harvestable->SpawnLootFx();
    };
    StorageButtonUi::StorageWindowToggle = [] {
        UiManager* ui = Game::UI().Get();
        if (ui == nullptr) return;
        StorageUi* window = ui->GetUiElementInstance<StorageUi>();
        // A window instance can exist without being shown, so the pointer alone does not decide.
        // Just a shown window is closed; a missing or hidden one is opened.
        if (window != nullptr && window->IsShown) {
            window->Close();
        } else {
            ui->OpenElement<StorageUi>();
        }
    };
    // Unlike the storage button's toggle, this hook just opens, so calling it while the window is
    // shown does not close it.
    StorageFullAnnouncementUi::StorageWindowOpener = [] {
        if (UiManager* ui = Game::UI().Get()) ui->OpenElement<StorageUi>();
    };
    InteractionProcedure::ProgressBarRemover() = [](engine::Component& bar) {
        // The bar arrives as a general component, and one that is not an InteractionProgressBar is
        // left alone.
        if (auto* progress = dynamic_cast<InteractionProgressBar*>(&bar)) progress->RemoveGracefully();
    };
}

}  // namespace tolvan
