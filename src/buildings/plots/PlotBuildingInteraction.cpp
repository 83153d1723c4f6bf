// The player's side of a plot: taps, the drag menus it opens, the items it takes, and the
// predictions it makes the moment one is dropped.

#include <algorithm>
#include <string>
#include <vector>

#include "avatars/FarmerView.h"
#include "buildings/SimpleWorldTextMessage.h"
#include "buildings/ToolBelt.h"
#include "buildings/plots/PlantingIndicatorUi.h"
#include "buildings/plots/PlotBuildingView.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/Events.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "production/Fertilize.h"
#include "production/Storage.h"
#include "protocol/FertilizePlotRequestModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/PlantRequestModule.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"
#include "services/notifications/NotificationTriggerData.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/drag/DragMenuSlotTemplate.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableCropCycleSlotUi.h"
#include "ui/drag/DraggableFertilizeSlotUi.h"
#include "ui/drag/DraggableToolSlotUi.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/design/DesignDB.h"
#include "world/desc/DesignDBConstants.h"
#include "world/desc/IconDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/FertilizeConfigDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/ToolDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/IFarmOwners.h"
#include "world/views/SceneView.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// Null without a front end or when the design data has no such entry.
std::shared_ptr<ObjDesc> StorageBuildingDesc() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById(DesignDBConstants::BuildingStorageDescId) : nullptr;
}

// The pointer to member picks one sound out of the linker's set. A missing manager, linker or
// event means silence, so callers need no checks.
void PlaySound(AudioEventPtr InteractionSounds::*sound, engine::GameObject* where) {
    AudioManager* audio = Game::AUDIO();
    if (audio == nullptr || !audio->AudioLinker) return;
    const AudioEventPtr& chosen = audio->AudioLinker->CustomInteractionSounds.*sound;
    if (chosen != nullptr) audio->Play(chosen, AudioLoopMode::PlayAsMarkedInSource, where);
}

// What a harvest surely brings into storage: the least amount of every entry that drops an
// item, and at least the one unit every harvest counts as.
int32_t PredictedArrivals(const std::vector<DropTableEntry>& drops) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // Summed in 64 bits so that many large entries cannot overflow before the clamp.
    int64_t sure = 0;
    for (const DropTableEntry& entry : drops) {
        // Drops that are not items are left out of the sum.
        if (frontEnd == nullptr || frontEnd->DesignDB().GetById<ItemDesc>(entry.descId) == nullptr) continue;
        sure += std::max(entry.minAmount, 0);
    }
    // Least amounts of 2 and 3 give 5; a table with no item, or with least amounts of 0, still
    // gives 1. The upper bound also makes the narrowing to 32 bits lossless.
    return static_cast<int32_t>(std::clamp<int64_t>(sure, 1, 1'000'000));
}

const SceneView* Level() { return Game::GameLevel().Get(); }

}  // namespace

// A tap counts only when the lock manager allows it and the current level is a farm, the player's
// own or another's.
bool PlotBuildingView::IsTapValid() const {
    const SceneView* level = Level();
    return Game::LockManager().IsInteractionAllowed(this, DescId()) && level != nullptr && level->IsAnyFarm();
}

bool PlotBuildingView::PassesRequiredToolCheck() const {
    // currentCycleDesc is read without a null test, so this relies on IsReadyToHarvest being false
    // for an empty plot.
    return !IsReadyToHarvest() || Game::ToolBelt().GetTool(currentCycleDesc->neededTool) != nullptr;
}

// An empty plot has no loot and so passes. Otherwise the drop table matching the fertilized state
// is tested, the same choice PredictHarvesting makes.
bool PlotBuildingView::HasRoomForLoot() const {
    if (!currentCycleDesc) return true;
    return Game::Items().HasRoomForLoot(IsFertilized() ? currentCycleDesc->dropEntriesFertilized
                                                       : currentCycleDesc->dropEntries);
}

void PlotBuildingView::PostStorageFull() const {
    Game::EventBus().Post<TolvanEvent::OnStorageFull>(StorageBuildingDesc());
}

void PlotBuildingView::ShowStorageFullBubble() {
    // Removing the old bubble first keeps repeated taps from stacking several over one plot.
    DestroyStorageFullBubble();
    engine::UiPresenter::Notice(name() + ": the storage is full");
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The cast of a null description gives null, so a missing storage entry only costs the bubble
    // its icon.
    const auto* icon = dynamic_cast<const IconDesc*>(StorageBuildingDesc().get());
    BubbleUi* bubble = ui->BubbleManager().SpawnSquareBorderedNotifyBubble(this, icon != nullptr ? icon->Icon : nullptr,
                                                                           false);
    if (bubble != nullptr) storageFullNotificationBubble = bubble->gameObject();
}

// Checks what could stop a harvest before handing the tap to BuildingView. On the player's own
// farm a missing tool or a full storage ends the tap here; on another farm neither is checked.
void PlotBuildingView::OnTap() {
    const bool ownFarm = IsOwnFarm();
    if (ownFarm && IsReadyToHarvest() && !PassesRequiredToolCheck()) {
        // A step names only a tool kind, so there is no level to announce: the player is told
        // which tool is missing, and nothing else happens.
        engine::UiPresenter::Notice(name() + ": a tool of kind " +
                                    std::to_string(static_cast<int32_t>(currentCycleDesc->neededTool)) + " is needed");
        return;
    }
    if (!ownFarm) {
        BuildingView::OnTap();
        return;
    }
    // Tested before the base tap, so a full storage is reported at once and the rest of the tap is
    // not run.
    if (IsReadyToHarvest() && !HasRoomForLoot()) {
        ShowStorageFullBubble();
        PostStorageFull();
        return;
    }
    BuildingView::OnTap();
    ConstructionBubbleUi* bubble = Bubble();
    // The event is posted only when this tap makes the bubble appear, not on later taps while it
    // is still shown.
    if (IsGrowing() && bubble != nullptr && !bubble->IsShown()) {
        bubble->Show();
        Game::EventBus().Post<TolvanEvent::PlotBubbleShow>(bubble);
    }
}

// Chooses the menu from the farm and the plot's state: fertilizer on a friend's farm, seeds on an
// own empty plot, the tool on an own plot whose step has no time left to wait for.
void PlotBuildingView::Interact(ActorView* interactor) {
    if (interactor != nullptr && interactor == static_cast<ActorView*>(Game::Me().Get())) {
        // Posted before Highlight below, which subscribes to this same event. It clears the
        // highlights left by earlier actions; posted afterwards, it would clear the new one as
        // well.
        if (LevelController* level = Game::LevelController().Get()) level->OnNewPlayerActionStarted.Post();
    }
    const SceneView* level = Level();
    if (level != nullptr && level->IsFriendsFarm()) {
        if (CanBeFertilized()) {
            ShowFertilizerMenu();
            Highlight();
        }
        // A friend's plot offers nothing but fertilizing, so the visit ends here whether or not
        // the menu opened.
        return;
    }
    if (!IsOwnFarm()) return;
    if (!currentCycleDesc) {
        ShowPlantingMenu();
        Highlight();
        Game::EventBus().Post<TolvanEvent::InteractWithEmptyPlot>();
        return;
    }
    // While a timed step still runs there is nothing to use on the plot, so no menu opens. At 0
    // seconds left the code goes on to the tool menu.
    if (const int64_t left = GetGrowDurationLeft(); IsInTimedCropCycleStep() && left > 0) {
        engine::Debug::LogFormat("Grow time left: {0}", left);
        return;
    }
    ShowToolMenu();
    Highlight();
}

// Lifts the plot until the next player action. The flag keeps a plot that is highlighted twice
// from subscribing twice.
void PlotBuildingView::Highlight() {
    BuildingView::Highlight();
    LevelController* level = Game::LevelController().Get();
    if (level == nullptr || dehighlightSubscribed) return;
    const engine::Handle<PlotBuildingView> self(this);
    // The delegate is kept in a member with its own key, because ClearHighlight needs the same one
    // to unsubscribe.
    dehighlightOnAction = Delegate<>::WithKey(Delegate<>::NewKey(), [self] {
        if (PlotBuildingView* view = self.Get()) view->ClearHighlight();
    });
    level->OnNewPlayerActionStarted.Subscribe(dehighlightOnAction);
    dehighlightSubscribed = true;
}

// Also runs as the event's own listener and at the start of each prediction. It can be called
// without a prior highlight: the flag then skips the unsubscribing.
void PlotBuildingView::ClearHighlight() {
    Dehighlight();
    if (!dehighlightSubscribed) return;
    dehighlightSubscribed = false;
    if (LevelController* level = Game::LevelController().Get())
        level->OnNewPlayerActionStarted.Unsubscribe(dehighlightOnAction);
}

void PlotBuildingView::OnHighlightingChanged(float highlighting) {
    engine::Vector3 at = Position();
    // Counted from baseHeight and not from the current height, so repeated calls do not add up: 0
    // puts the plot at baseHeight, 0.5 lifts it by half of HighlightLift.
    at.y = baseHeight + HighlightLift * highlighting;
    SetPosition(at);
}

// Gathers the crops for the planting menu, sorted by required level. At player level 5, crops that
// need 1, 5, 7 and 9 give 1, 5 and 7, the last being the one greyed crop.
std::vector<std::shared_ptr<const CropCycleDesc>> PlotBuildingView::PlantingMenuEntries() const {
    std::vector<std::shared_ptr<const CropCycleDesc>> list;
    const PlotBuildingDesc* desc = ObjDescAsPlot();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (desc == nullptr || frontEnd == nullptr) return list;
    const int32_t playerLevel = Game::PlayerExp().Level();
    // Beside what the player may plant, the next crop to unlock shows greyed.
    std::shared_ptr<const CropCycleDesc> nextToUnlock;
    for (const int32_t id : desc->crops) {
        const auto step = frontEnd->DesignDB().GetById<CropCycleDesc>(id);
        // An id that the design data does not know is skipped silently here, while an unknown
        // event crop further down is logged.
        if (step == nullptr) continue;
        if (step->levelRequirement <= playerLevel) list.push_back(step);
        else if (nextToUnlock == nullptr || step->levelRequirement < nextToUnlock->levelRequirement) nextToUnlock = step;
    }
    if (nextToUnlock != nullptr) list.push_back(nextToUnlock);
    // Event crops are added whatever level they require; the player's level is not tested for
    // them.
    for (const int32_t id : Game::Events().GetCropCyclesForPlot(desc->id)) {
        const auto step = frontEnd->DesignDB().GetById<CropCycleDesc>(id);
        if (step == nullptr) {
            engine::Debug::LogError("Plot building " + desc->name + " contains event cropcycle which can't be found: " +
                                    std::to_string(id));
            continue;
        }
        list.push_back(step);
    }
    // The stable sort keeps crops of equal level in the order they were added, so the plot's own
    // crops come before those of events.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->levelRequirement < b->levelRequirement; });
    return list;
}

void PlotBuildingView::ShowPlantingMenu() {
    const std::vector<std::shared_ptr<const CropCycleDesc>> list = PlantingMenuEntries();
    engine::UiPresenter::Notice(name() + ": the planting menu opens with " + std::to_string(list.size()) +
                                (list.size() == 1 ? " seed" : " seeds"));
    DragMenuUi* menu = DragMenuUi::GetInstance();
    if (menu == nullptr) return;
    menu->Setup("planting", this, true);
    menu->ShowDraggables<DraggableCropCycleSlotUi>(list, DragMenuSlotTemplate::Of(&UiPrefabsMisc::DragMenuCropCycleUi));
}

// Opens nothing on an empty plot or when the player lacks the tool that the current step needs.
void PlotBuildingView::ShowToolMenu() {
    if (!currentCycleDesc) return;
    const std::shared_ptr<const ToolDesc> tool = Game::ToolBelt().GetTool(currentCycleDesc->neededTool);
    if (tool == nullptr) return;
    engine::UiPresenter::Notice(name() + ": the tool menu opens with " + tool->name);
    DragMenuUi* menu = DragMenuUi::GetInstance();
    if (menu == nullptr) return;
    menu->Setup("harvesting", this, true);
    // The menu takes a list, so the single tool is wrapped in one.
    menu->ShowDraggables<DraggableToolSlotUi>(std::vector<std::shared_ptr<const ToolDesc>>{tool},
                                              DragMenuSlotTemplate::Of(&UiPrefabsMisc::DragMenuToolUi));
}

void PlotBuildingView::ShowFertilizerMenu() {
    const std::shared_ptr<const FertilizeConfigDesc> fertilizer = Game::Fertilize().Desc();
    DragMenuUi* menu = DragMenuUi::GetInstance();
    if (menu == nullptr || fertilizer == nullptr) return;
    menu->Setup("fertilizing", this, true);
    menu->ShowDraggables<DraggableFertilizeSlotUi>(std::vector<std::shared_ptr<const FertilizeConfigDesc>>{fertilizer},
                                                   DragMenuSlotTemplate::Of(&UiPrefabsMisc::DragMenuFertilizeUi));
}

// Ownership is not part of this test; RequestFertilize refuses the player's own plots.
bool PlotBuildingView::CanBeFertilized() const {
    return !IsFertilized() && currentCycleDesc && currentCycleDesc->IsAnyFertilizedLootDefinedInCycleChain();
}

// Tells whether the dragged item can be used here: a tool of the needed kind on a ripe crop, a
// crop allowed on this plot while it is empty, or a fertilizer while the stock is above 0.
bool PlotBuildingView::IsSwipeValid(const IDraggable& draggable) const {
    const DragMenuUi* menu = DragMenuUi::GetInstance();
    const ObjView* owner = menu != nullptr ? menu->GetObjView() : nullptr;
    // The plot that opened the menu is served first: as long as the item still fits there, other
    // plots refuse it. The test against `this` keeps the owner from asking itself without end.
    if (owner != nullptr && owner != this && owner->IsSwipeValid(draggable)) return false;
    if (const auto* tool = dynamic_cast<const ToolDesc*>(&draggable))
        return IsReadyToHarvest() && tool->toolType == currentCycleDesc->neededTool;
    if (const auto* step = dynamic_cast<const CropCycleDesc*>(&draggable))
        return !currentCycleDesc && IsValidCropCycleForThisPlot(step->id);
    if (dynamic_cast<const FertilizeConfigDesc*>(&draggable) != nullptr)
        return CanBeFertilized() && Game::Fertilize().AvailableFertilizers > 0;
    return false;
}

void PlotBuildingView::OnSwipe(const IDraggable& draggable, std::function<void(bool)> onDropResult) {
    BuildingView::OnSwipe(draggable, onDropResult);
    if (const auto* tool = dynamic_cast<const ToolDesc*>(&draggable)) {
        // Tested before the prediction, so a full storage leaves the crop standing and sends no
        // request.
        if (!HasRoomForLoot()) {
            ShowStorageFullBubble();
            return;
        }
        // The harvest is shown before the request goes out, so the player does not wait for the
        // answer.
        PredictHarvesting(*tool);
        ModuleSender::SendToServer(protocol::InteractionRequestModule(ObjectId, -1));
        if (onDropResult) onDropResult(true);
        return;
    }
    const bool used = UseSwipedItem(draggable);
    if (onDropResult) onDropResult(used);
}

// Returns whether the item was used up now, which OnSwipe passes on to the drag menu's callback.
bool PlotBuildingView::UseSwipedItem(const IDraggable& draggable) {
    if (const auto* step = dynamic_cast<const CropCycleDesc*>(&draggable)) {
        // A crop the player cannot pay for counts as not used. The popup may still plant it later
        // through Plant, without going back through this drop.
        if (!Game::CanAfford(step->price)) {
            PlantWithSubstitution(*step);
            return false;
        }
        Plant(*step, false);
        return true;
    }
    if (dynamic_cast<const FertilizeConfigDesc*>(&draggable) != nullptr) {
        // The checks come first: a refused fertilizer is neither taken nor shown as used.
        if (!RequestFertilize()) return false;
        Fertilize& stock = Game::Fertilize();
        // The local stock falls at once, so IsSwipeValid refuses the next plot when the last
        // fertilizer is gone; the floor of 0 keeps the count from turning negative.
        stock.Update(std::max(stock.AvailableFertilizers - 1, 0));
        PredictFertilize();
        return true;
    }
    return false;
}

// Both the direct drop and the confirmed popup end here, so the prediction and the request name
// the same crop.
void PlotBuildingView::Plant(const CropCycleDesc& step, bool substituteWithRc) {
    PredictPlanting(step);
    ModuleSender::SendToServer(protocol::PlantRequestModule(ObjectId, step.id, substituteWithRc));
}

void PlotBuildingView::PlantWithSubstitution(const CropCycleDesc& step) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The popup's answer comes after this call has returned, when the `step` reference may no
    // longer be valid. The callback therefore holds its own shared pointer from the design data.
    const std::shared_ptr<const CropCycleDesc> held = FrontEnd::Instance() != nullptr
        ? FrontEnd::Instance()->DesignDB().GetById<CropCycleDesc>(step.id) : nullptr;
    const engine::Handle<PlotBuildingView> self(this);
    ConfirmPurchaseSubstitutionPopup::Offer(*ui, step.price, "popup.confirmpurchasesubstitution.planting.header",
                                            "popup.confirmpurchasesubstitution.planting.message",
                                            "popup.confirmpurchasesubstitution.buildingplacement.cancel",
                                            [self, held] {
                                                PlotBuildingView* view = self.Get();
                                                // The plot may have been destroyed while the popup
                                                // was open, so the handle is checked before
                                                // planting.
                                                if (view != nullptr && held != nullptr) view->Plant(*held, true);
                                            });
}

// Sends the request only if the plot belongs to someone else, has a crop, and that crop has
// fertilized drops. Each refusal is logged and returns false, so the caller leaves the stock
// alone.
bool PlotBuildingView::RequestFertilize() {
    if (OwnerId == Game::Account().MyPlayerId) {
        engine::Debug::LogError("Fertilizing your own plots is not allowed!");
        return false;
    }
    if (!currentCycleDesc) {
        engine::Debug::LogError("Fertilizing is not allowed on empty plots!");
        return false;
    }
    if (!currentCycleDesc->IsAnyFertilizedLootDefinedInCycleChain()) {
        engine::Debug::LogError("Fertilizing this crop is not possible, as no fertilize drops are defined!");
        return false;
    }
    ModuleSender::SendToServer(protocol::FertilizePlotRequestModule(ObjectId));
    return true;
}

// Reads nextStateData, so the predictions have to fill it before they call this.
void PlotBuildingView::ApplyNextState(int64_t fertilizer) {
    UpdateCurrentState(nextStateData.StateDescId, nextStateData.StartTime, fertilizer);
}

// Puts the plot into the crop's first step at the current server time, as if the server had
// already accepted it.
void PlotBuildingView::PredictPlanting(const CropCycleDesc& step) {
    ClearHighlight();
    nextStateData = StateData{step.id, ServerTime::GetCurrentServerTime()};
    // Stops coroutines that still run for the previous state before the new one is applied.
    StopAllCoroutines();
    ApplyNextState(fertilizedBy);
    engine::UiPresenter::Notice(name() + ": " + step.name + " planted, ready in " + std::to_string(step.growDuration) +
                                " s");
    Game::EventBus().Post<TolvanEvent::CropPlantedClientside>(CropPlantedData{step.id, step.growDuration});
    SpawnIndicator(step.Icon);
    PlaySound(&InteractionSounds::CropSeedingSound, gameObject());
}

// Moves the plot to the step after the harvested one and books the expected loot. The order
// matters: whatever depends on the fertilizer has to be done before fertilizedBy is reset.
void PlotBuildingView::PredictHarvesting(const ToolDesc& tool) {
    ClearHighlight();
    // Applying the next state replaces the current step, but its drops, successor and name are
    // still needed, so a shared pointer holds on to it.
    const std::shared_ptr<const CropCycleDesc> harvested = currentCycleDesc;
    Storage& storage = Game::Items();
    if (IsFertilized()) {
        IFarmOwners* owners = IFarmOwners::Installed();
        // The helper is thanked by name only if found among the friends; otherwise the message is
        // left out.
        const auto friendEntry = owners != nullptr ? owners->FindFriend(fertilizedBy) : std::nullopt;
        if (friendEntry)
            SimpleWorldTextMessage::CreateNewMessage(
                this,
                LocalizableString("notifications.fertilizedby.text", false, "playername", OutsideText{friendEntry->name})
                    .ToString(),
                0.0f);
    }
    // Reserves room for loot that is on its way, so HasRoomForLoot on the next plot of the same
    // swipe can take it into account.
    if (harvested)
        storage.PredictedCapacity += PredictedArrivals(IsFertilized() ? harvested->dropEntriesFertilized
                                                                      : harvested->dropEntries);
    fertilizedBy = NoFertilizer;
    // The successor comes from the harvested step; without a step, -1 is used as the id.
    nextStateData = StateData{harvested ? harvested->nextStepDescId : -1, ServerTime::GetCurrentServerTime()};
    StopAllCoroutines();
    ApplyNextState(fertilizedBy);
    engine::UiPresenter::Notice(name() + ": " + (harvested ? harvested->name : std::string("the crop")) +
                                " harvested with " + tool.name);
    Game::EventBus().Post<TolvanEvent::CropHarvestedClientside>(tool.id);
    std::shared_ptr<const FxPrefabs> fx = FrontEnd::Instance() != nullptr ? FrontEnd::Instance()->VisualDB().FxPrefabs()
                                                                          : nullptr;
    if (fx != nullptr && !fx->HarvestingIndicator.empty()) fx->HarvestingIndicator.Instantiate(transform());
    PlaySound(&InteractionSounds::CropHarvestSound, gameObject());
}

// Fertilizing does not change the crop step or its start time, so only the owner of the
// fertilizer, the effect and the bubble are updated, and nextStateData stays as it is.
void PlotBuildingView::PredictFertilize() {
    ClearHighlight();
    fertilizedBy = Game::Account().MyPlayerId;
    UpdateFertilizerEffect();
    UpdateBubble();
    engine::UiPresenter::Notice(name() + ": fertilized");
    Game::EventBus().Post<TolvanEvent::CropFertilizedClientside>();
    const std::shared_ptr<const FertilizeConfigDesc> fertilizer = Game::Fertilize().Desc();
    SpawnIndicator(fertilizer != nullptr ? fertilizer->Icon : nullptr);
    PlaySound(&InteractionSounds::CropFertilizeSound, gameObject());
}

// Shows the planting indicator at the plot with the given icon. Nothing keeps a reference to the
// new object, since it removes itself after its lifetime.
void PlotBuildingView::SpawnIndicator(const engine::SpriteRef& icon) {
    std::shared_ptr<const FxPrefabs> fx = FrontEnd::Instance() != nullptr ? FrontEnd::Instance()->VisualDB().FxPrefabs()
                                                                          : nullptr;
    if (fx == nullptr || fx->PlantingIndicator.empty()) return;
    engine::GameObject* shown = fx->PlantingIndicator.Template.Instantiate(transform());
    if (shown == nullptr) return;
    // A template without this component still appears, just with the icon it was made with.
    if (auto* indicator = shown->GetComponent<PlantingIndicatorUi>()) indicator->Setup(icon);
}

}  // namespace tolvan
