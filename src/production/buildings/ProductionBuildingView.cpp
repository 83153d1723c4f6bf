/*
 * Runs a production building on the farm. Slots from the server enter through UpdateState, at
 * spawn and with each update, and a Production object turns them into active and ready states that
 * come back through its two events. Those events drive the animator, the idle effect and the row
 * of finished goods, while Update and LateUpdate handle what changes by the frame: the hover
 * bubble's timer and the row's place on the canvas. A tap collects, warns about full storage or
 * opens the window. Requests only send a message; the slots change when the server answers.
 */
#include "production/buildings/ProductionBuildingView.h"

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "production/Storage.h"
#include "protocol/BuyProductionSlotRequestModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/ProductionBuildingRequestModule.h"
#include "protocol/ProductionBuildingSkipProduceRequestModule.h"
#include "protocol/ProductionBuildingSpawnModule.h"
#include "protocol/ProductionBuildingUpdateResponseModule.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"
#include "services/notifications/NotificationTriggerData.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"
#include "ui/bubbles/ConstructionBubbleSpawner.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/bubbles/ProductionBubbleBehaviour.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/desc/DesignDBConstants.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/SceneView.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"
#include "world/visual/VisualDB.h"
#include "world/views/IAssignedNpcs.h"

namespace tolvan {

namespace {

// Null before the front end exists or when the design data has no such entry, so callers must cope
// with a missing desc.
std::shared_ptr<ObjDesc> StorageBuildingDesc() {
    if (!FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById(DesignDBConstants::BuildingStorageDescId);
}

}  // namespace

void ProductionBuildingView::RegisterHandlers(ObjViewHandlers::Registrar<ProductionBuildingView>& registrar) {
    registrar.Handle<protocol::ProductionBuildingUpdateResponseModule>(
        "ProductionBuildingUpdateResponseModule", &ProductionBuildingView::ProductionBuildingUpdateResponseModule,
        {"objId", "slots"});
    registrar.Handle<protocol::ProductionBuildingInteractionFailedResponseModule>(
        "ProductionBuildingInteractionFailedResponseModule",
        &ProductionBuildingView::ProductionBuildingInteractionFailedResponseModule, {"objId", "reason"});
}

// One opener serves all production buildings; OnTap tests it, as it is empty until assigned from
// outside.
std::function<void(ProductionBuildingView&)>& ProductionBuildingView::WindowOpener() {
    static std::function<void(ProductionBuildingView&)> opener;
    return opener;
}

void ProductionBuildingView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    BuildingView::OnSpawn(state);
    MakeObjectInteractive();
    // Production is null until this point, which is why the methods that can run earlier test it
    // first.
    Production = std::make_unique<::tolvan::Production>();
    // Both subscriptions come before the first UpdateState, so a change that Production reports
    // while taking over the spawn slots already reaches the handlers. They may capture this
    // because the view owns Production.
    Production->OnProductionStateChanged.Subscribe([this](bool active) { HandleActiveStateChanged(active); });
    Production->OnReadyProductionsChanged.Subscribe(
        [this](const std::vector<int32_t>& ready) { HandleReadyProductionsChanged(ready); });
    const auto* spawn = protocol::moduleCast<protocol::ProductionBuildingSpawnModule>(&state);
    if (spawn == nullptr) {
        engine::Debug::LogErrorFormat("{}: spawned by a {}, not a production building spawn; shown without slots",
                                      name(), state.getClassInfo().name);
    }
    // A foreign spawn module leads to an empty list, so the rest of the setup still runs, just
    // without slots.
    UpdateState(spawn != nullptr ? spawn->slots : protocol::List<protocol::ProductionSlotModule>{});
    // An empty slot array has no first slot to read.
    const protocol::ProductionSlotModule* first = Production->FirstSlot();
    if (first != nullptr && first->recipeDescId != Production::EmptyRecipe && FrontEnd::IsInstantiated())
        currentProductionRecipeDesc = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(first->recipeDescId);
    // A second spawn of the same view keeps the bubble it has.
    if (!productionBubble) CreateProductionBubble();
    CreateIdleEffect();
}

void ProductionBuildingView::CreateProductionBubble() {
    const SpawnedConstructionBubble spawned =
        ConstructionBubbleSpawner::Spawn(std::make_shared<ProductionBubbleBehaviour>(true), this, false);
    // Both handles then stay empty, and the hover methods return early on that.
    if (spawned.Bubble == nullptr) return;
    productionBubble = spawned.Bubble->gameObject();
    quickView = engine::Handle<ConstructionBubbleProgressBar>(spawned.ProgressBar);
    if (const ProductionBuildingDesc* desc = ProductionDesc()) spawned.Bubble->ActivatePreviewIcon(desc->OverrideIcon);
    // The buy button belongs to the bubble, not to this view, so its callback goes through a
    // handle and does nothing once the view is gone.
    const engine::Handle<ProductionBuildingView> self(this);
    spawned.Bubble->CreateBuyButton(
        [self](int32_t price) {
            if (ProductionBuildingView* view = self.Get()) view->RequestSkipProduction(price);
        },
        true);
    // Shown only while hovered; the first frame hides it otherwise.
    spawned.Bubble->Hide();
}

// Looked up through the handle at each call, so a bubble destroyed elsewhere shows up here as null
// instead of a stale pointer.
ConstructionBubbleUi* ProductionBuildingView::ProductionBubble() const {
    engine::GameObject* bubble = productionBubble.Get();
    return bubble != nullptr ? bubble->GetComponent<ConstructionBubbleUi>() : nullptr;
}

// A request to hover is granted only while the first slot runs; otherwise the flag falls back to
// false and the bubble is hidden. Calling it with false is thus the way to close the bubble, as
// OnTap and HandleReadyProductionsChanged do.
void ProductionBuildingView::SetHovering(bool hovering) {
    isHovering = hovering;
    ConstructionBubbleUi* bubble = ProductionBubble();
    if (bubble == nullptr) return;
    // Nothing to show over a building whose first slot does not run.
    const protocol::ProductionSlotModule* first = Production ? Production->FirstSlot() : nullptr;
    if (!hovering || first == nullptr || !Production::IsRunning(*first, ServerTime::GetCurrentServerTime())) {
        isHovering = false;
        if (bubble->IsShown()) bubble->Hide();
        return;
    }
    if (!bubble->IsShown()) bubble->Show();
    // Filled in right away, so the bubble does not show old values until the next Update.
    UpdateProductionBubble();
}

// Called each frame by Update, and does its work only while the bubble is shown and the first
// slot's recipe is known.
void ProductionBuildingView::UpdateProductionBubble() {
    ConstructionBubbleUi* bubble = ProductionBubble();
    ConstructionBubbleProgressBar* bar = quickView.Get();
    const protocol::ProductionSlotModule* first = Production ? Production->FirstSlot() : nullptr;
    if (bubble == nullptr || bar == nullptr || !currentProductionRecipeDesc || !bubble->IsShown() || first == nullptr)
        return;
    // One reading of the clock serves both values, so the time left and the bar's fill belong to
    // the same instant.
    const int64_t now = ServerTime::GetCurrentServerTime();
    bar->UpdateTimer(Production::Remaining(*first, now), Production::Progress(*first, now));
    UpdateSkipCost();
}

void ProductionBuildingView::UpdateSkipCost() {
    ConstructionBubbleUi* bubble = ProductionBubble();
    if (bubble == nullptr) return;
    const int32_t price = GetSkipCost();
    // The price falls due for a check each frame the bubble is shown, but the bubble is touched
    // only when the number has changed.
    if (price != bubble->GetBuyPriceInHc()) bubble->SetBuyPriceInHc(price);
}

void ProductionBuildingView::CreateIdleEffect() {
    const ProductionBuildingDesc* desc = ProductionDesc();
    std::shared_ptr<const FxPrefabs> fx =
        FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().FxPrefabs() : nullptr;
    const bool hasTemplate = fx != nullptr && !fx->ProductionBuildingInactiveFx.empty();
    // Without a template there is nothing to instantiate, and without a desc no position for it;
    // the building then works on without the effect.
    if (!hasTemplate || desc == nullptr) {
        engine::Debug::LogError(std::string("This shouldn't happen! zzzVfx: ") + (hasTemplate ? "set" : "null") +
                                "ObjDesc: " + (desc != nullptr ? desc->name : "null") + " GO: " + name());
        return;
    }
    engine::GameObject* effect = fx->ProductionBuildingInactiveFx.Instantiate(transform());
    if (effect == nullptr) return;
    effect->transform()->SetLocalPosition(desc->zzzVfxPosition);
    // The state may have changed during UpdateState, before this effect existed for
    // HandleActiveStateChanged to switch, so the current state is applied here.
    effect->SetActive(!isActive);
    zzzVfx = engine::Handle<engine::GameObject>(effect);
}

void ProductionBuildingView::OnEnable() {
    BuildingView::OnEnable();
    // The animator forgets its parameters while disabled.
    if (engine::Animator* machine = StateMachine()) machine->SetBool(IsProducingNameHash, IsAnythingInProduction());
}

// The row and the bubbles are not removed along with the building's own object: the row is created
// under the UI or without a parent. They are therefore destroyed one by one, and the base class
// comes last.
void ProductionBuildingView::OnDestroy() {
    if (ProductionItemCollectBacker* row = collectIconBacker.Get()) engine::Object::Destroy(row->gameObject());
    ConstructionBubbleSpawner::Destroy(ProductionBubble());
    productionBubble = {};
    quickView = {};
    if (UiManager* ui = Game::UI().Get()) {
        // The pending action would bring the row back, so it is cancelled together with it.
        if (collectionBubbleDelay) ui->RemoveTimeDelayedAction(collectionBubbleDelay);
        collectionBubbleDelay.reset();
        if (auto* bubble = storageFullNotificationBubble.Get() ? storageFullNotificationBubble->GetComponent<BubbleUi>()
                                                               : nullptr)
            ui->BubbleManager().DestroyBubble(bubble);
    }
    BuildingView::OnDestroy();
}

bool ProductionBuildingView::IsOwnFarm() const {
    const SceneView* level = Game::GameLevel().Get();
    return level != nullptr && level->IsMyScene();
}

// Three outcomes, tried in order: finished goods with a full storage show the warning, finished
// goods with room are collected, and with nothing finished the window opens. The base tap is
// reached only in the last case.
void ProductionBuildingView::OnTap() {
    if (::tolvan::LevelController* level = Game::LevelController().Get()) level->OnNewPlayerActionStarted.Post();
    SetHovering(false);
    const bool finished = IsAnyProductionFinished();
    const Storage& storage = Game::Items();
    // Compared directly: limitation tokens do not lift this test.
    if (finished && storage.OccupiedCapacity() >= storage.Capacity) {
        Game::EventBus().Post<TolvanEvent::OnStorageFull>(StorageBuildingDesc());
        ShowStorageFullBubbleTemp();
        return;
    }
    if (finished) {
        if (engine::Animator* machine = StateMachine()) machine->SetTrigger("Tap");
        RequestCollectReadyProduce();
        return;
    }
    if (auto& opener = WindowOpener()) opener(*this);
    Game::EventBus().Post<TolvanEvent::ProductionUiOpened>(DescId());
    BuildingView::OnTap();
}

void ProductionBuildingView::Update() {
    // No base call: the engine's own Update takes a component off the frame loop.
    if (Production) Production->Update();
    UpdateProductionBubble();
    // Catches a bubble that was shown by other means than SetHovering.
    if (!isHovering) {
        if (ConstructionBubbleUi* bubble = ProductionBubble(); bubble != nullptr && bubble->IsShown()) bubble->Hide();
    }
    // Called for its side effect: the first call measures the meshes and stores the offset, so
    // later callers find it ready.
    if (!collectIconsPositionOffset) GetCollectableGoodsIconPositionWorld();
}

void ProductionBuildingView::LateUpdate() {
    BuildingView::LateUpdate();
    ProductionItemCollectBacker* row = collectIconBacker.Get();
    const BuildingDesc* desc = BuildingObjDesc();
    if (row == nullptr || desc == nullptr) return;
    const engine::Camera* camera = engine::Camera::main();
    // The position is computed in the parent's space, so a row without a parent, as
    // CreateCollectIconBacker makes when the template is absent, is left where it is.
    auto* canvas = dynamic_cast<engine::RectTransform*>(row->transform()->parent());
    if (camera == nullptr || canvas == nullptr) return;
    // A height set in the desc takes precedence over the building's own.
    const float height = desc->customBubbleHeight.Enabled ? desc->customBubbleHeight.Value : BuildingHeight();
    row->transform()->SetLocalPosition(engine::Vector3(UiUtils::GetCanvasSpaceCoordinatesFromWorldSpace(
        *camera, *canvas, Position() + engine::Vector3(0.0f, height, 0.0f))));
}

engine::Vector3 ProductionBuildingView::GetCollectableGoodsIconPositionWorld() {
    if (!collectIconsPositionOffset) {
        // A building without meshes has empty bounds at its feet: the goods start just above it.
        const engine::Bounds bounds = GameObjectUtils::CalculateObjectMeshBounds(gameObject());
        // Kept relative to Position so that the point follows a building that moves, without
        // measuring again. Bounds centred 1 above the position with a half height of 1 give an
        // offset of 1 + 1 + 0.5 = 2.5 upwards.
        collectIconsPositionOffset =
            bounds.center + transform()->up() * (bounds.extents.y + 0.5f) - Position();
    }
    return Position() + *collectIconsPositionOffset;
}

bool ProductionBuildingView::IsCollectionBubbleShown() const {
    const ProductionItemCollectBacker* row = collectIconBacker.Get();
    return row != nullptr && row->gameObject()->activeSelf();
}

void ProductionBuildingView::RequestProduce(int32_t recipeDescId, bool substituteWithRc) {
    ModuleSender::SendToServer(protocol::ProductionBuildingRequestModule(ObjectId, substituteWithRc, recipeDescId));
}

void ProductionBuildingView::RequestBuyProductionSlot() {
    ModuleSender::SendToServer(protocol::BuyProductionSlotRequestModule(ObjectId));
}

// The cost sent is the price handed over by the bubble's buy button, not one calculated anew at
// this point.
void ProductionBuildingView::RequestSkipProduction(int32_t expectedCost) {
    engine::Debug::Log("Production skip request send for production building with id: " + std::to_string(ObjectId));
    ModuleSender::SendToServer(
        protocol::ProductionBuildingSkipProduceRequestModule(ObjectId, expectedCost, PremiumCurrencyDescId));
}

void ProductionBuildingView::RequestCollectReadyProduce() {
    ModuleSender::SendToServer(protocol::InteractionRequestModule(ObjectId, -1));
}

void ProductionBuildingView::UpdateState(const protocol::List<protocol::ProductionSlotModule>& slots) {
    if (Production) Production->SetProductionData({slots.begin(), slots.end()});
    // Kept as the state to compare with when the next update arrives.
    cachedSlots = slots;
    // The bubble shows the first slot's recipe; a building that spawned idle gets one once
    // something runs there.
    if (!slots.empty() && slots.front().recipeDescId != Production::EmptyRecipe && FrontEnd::IsInstantiated())
        currentProductionRecipeDesc = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(slots.front().recipeDescId);
}

// Depends on the first slot's remaining time at the moment of the call, so two calls may differ. A
// missing slot, front end or price table gives 0.
int32_t ProductionBuildingView::GetSkipCost() const {
    const protocol::ProductionSlotModule* first = Production ? Production->FirstSlot() : nullptr;
    if (first == nullptr || !FrontEnd::IsInstantiated()) return 0;
    const auto table = FrontEnd::Instance()->DesignDB().SkipTimersProductionDesc();
    if (!table) return 0;
    return table->GetSkipCostFromMilliseconds(Production::Remaining(*first, ServerTime::GetCurrentServerTime()));
}

// Finds out which slots have just started by comparing the message with cachedSlots, then takes it
// over. UpdateState must come last, since it overwrites the cached list; listeners of the start
// event therefore still meet the old slots in this view.
void ProductionBuildingView::ProductionBuildingUpdateResponseModule(
    int32_t /*objId*/, protocol::List<protocol::ProductionSlotModule> slots) {
    // A bought slot changes the length: such an update starts nothing.
    if (slots.size() == cachedSlots.size()) {
        for (std::size_t index = 0; index < slots.size(); ++index) {
            // Only the step from empty to a recipe counts as a start. Cached (empty, 7) followed
            // by (5, 9) posts one event, for the 5; the change from 7 to 9 posts none.
            if (slots[index].recipeDescId != Production::EmptyRecipe &&
                cachedSlots[index].recipeDescId == Production::EmptyRecipe)
                PostProductionStarted(slots[index]);
        }
    }
    UpdateState(slots);
}

void ProductionBuildingView::PostProductionStarted(const protocol::ProductionSlotModule& slot) const {
    ProductionStartedEventData data;
    data.Slot = slot;
    data.ProductionBuildingDesc = std::dynamic_pointer_cast<const ProductionBuildingDesc>(ObjDesc);
    data.ProductionDurationMillis = Production::DurationMillis(slot);
    // An unknown recipe does not stop the event: the result fields keep their defaults, and the
    // notice shows the id in place of the name.
    const auto recipe =
        FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(slot.recipeDescId) : nullptr;
    if (recipe) {
        data.ResultItemDescId = recipe->result.descId;
        if (const auto item = recipe->GetResultDesc()) {
            if (item->itemType == ItemType::MATERIAL) data.Kind = ProductionStartedEventData::ResultKind::Material;
            if (item->itemType == ItemType::GOOD) data.Kind = ProductionStartedEventData::ResultKind::Good;
        }
    }
    // Whole seconds, rounded down: a duration of 90500 reads as 90 s.
    engine::UiPresenter::Notice(name() + " starts producing " + (recipe ? recipe->name : std::to_string(slot.recipeDescId)) +
                                " (" + std::to_string(slot.duration / 1000) + " s)");
    Game::EventBus().Post<TolvanEvent::ProductionStarted>(data);
}

void ProductionBuildingView::ProductionBuildingInteractionFailedResponseModule(
    int32_t /*objId*/, protocol::ProductionBuildingInteractionFailedResponseModule::Reason reason) {
    engine::Debug::Log("ProductionBuildingView.ProductionBuildingInteractionFailedResponseModule(): " +
                       std::string(protocol::enumName(reason)));
}

void ProductionBuildingView::HandleActiveStateChanged(bool isNowActive) {
    // Repeated reports of the same state end here, so the animator, the effect and the assigned
    // characters hear of real changes only.
    if (isActive == isNowActive) return;
    isActive = isNowActive;
    if (engine::Animator* machine = StateMachine()) {
        machine->SetBool(IsProducingNameHash, isNowActive);
    } else {
        engine::Debug::LogError(
            "Production building '" + name() +
            "' has no animator assigned, please fix this by properly assigning an animator for production state");
    }
    if (engine::GameObject* effect = zzzVfx.Get()) effect->SetActive(!isNowActive);
    if (IAssignedNpcs* npcs = IAssignedNpcs::Installed()) npcs->ProductionStateChanged(*this, isNowActive);
}

// Compares the new number of ready goods with the last one. A drop from 3 to 2 means something was
// collected and plays the sound, and the 2 left are then posted as finished again.
void ProductionBuildingView::HandleReadyProductionsChanged(const std::vector<int32_t>& readyIds) {
    const int before = readyProducts;
    readyProducts = static_cast<int>(readyIds.size());
    if (readyProducts < before) {
        if (AudioManager* audio = Game::AUDIO(); audio != nullptr && audio->AudioLinker)
            audio->Play(audio->AudioLinker->Ui.ReadyItemCollected);
    }
    if (readyProducts > 0) {
        Game::EventBus().Post<TolvanEvent::ProductionFinished>(readyIds);
        // The finished goods take over from the timer, so the hover bubble makes way.
        SetHovering(false);
        engine::UiPresenter::Notice(name() + ": " + std::to_string(readyProducts) + " ready to collect");
    }
    // The row is made at the first report, even an empty one, and reused for later ones; an empty
    // list then clears it.
    if (!collectIconBacker) CreateCollectIconBacker();
    if (ProductionItemCollectBacker* row = collectIconBacker.Get()) row->SetItems(readyIds);
}

void ProductionBuildingView::CreateCollectIconBacker() {
    UiManager* ui = Game::UI().Get();
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    ProductionItemCollectBacker* row = nullptr;
    if (ui != nullptr && prefabs && prefabs->MiscElements && !prefabs->MiscElements->ProductionItemCollectBacker.empty()) {
        // With the world bubbles: under every window and popup, and hidden with the head-up
        // display, so a full-screen scene over the farm never hands its taps to the row.
        row = ui->CreateChildWithFade<ProductionItemCollectBacker>(prefabs->MiscElements->ProductionItemCollectBacker.Template);
        if (row != nullptr) ui->FadeInUi(row->gameObject(), {}, CollectRowFadeSeconds);
    } else {
        // Without the row's template a bare row keeps track of the goods.
        row = engine::GameObject::Create("ProductionItemCollectBacker", nullptr)->AddComponent<ProductionItemCollectBacker>();
    }
    if (row == nullptr) return;
    // The row must know its building before HandleReadyProductionsChanged hands it the items.
    row->Setup(this);
    collectIconBacker = engine::Handle<ProductionItemCollectBacker>(row);
}

// Swaps the row of goods for a storage warning and brings the row back after
// StorageFullBubbleSeconds. Repeated taps start over: the old warning is destroyed and the old
// delay cancelled.
void ProductionBuildingView::ShowStorageFullBubbleTemp() {
    UiManager* ui = Game::UI().Get();
    if (ui != nullptr) {
        if (auto* bubble = storageFullNotificationBubble.Get() ? storageFullNotificationBubble->GetComponent<BubbleUi>()
                                                               : nullptr)
            ui->BubbleManager().DestroyBubble(bubble);
    }
    storageFullNotificationBubble = {};
    // With nothing finished there is no row to hide or bring back, so the warning alone is enough.
    if (!IsAnyProductionFinished()) {
        CreateStorageFullBubble();
        return;
    }
    HideCollectionBubble();
    CreateStorageFullBubble();
    if (ui == nullptr) return;
    // An action left from an earlier tap would show the row too soon for the new warning.
    if (collectionBubbleDelay) ui->RemoveTimeDelayedAction(collectionBubbleDelay);
    engine::Handle<ProductionBuildingView> self(this);
    collectionBubbleDelay = ui->AddTimeDelayedAction(
        [self] {
            ProductionBuildingView* view = self.Get();
            if (view == nullptr) return;
            // This action has now run, so its id is dropped before OnDestroy or another tap could
            // try to remove it.
            view->collectionBubbleDelay.reset();
            view->ShowCollectionBubble();
        },
        StorageFullBubbleSeconds, true);
}

void ProductionBuildingView::CreateStorageFullBubble() {
    UiManager* ui = Game::UI().Get();
    const auto storage = StorageBuildingDesc();
    // The cast yields null for a missing desc as well as for one without an icon, and the bubble
    // is then spawned with a null icon.
    const auto* icon = dynamic_cast<const IconDesc*>(storage.get());
    if (ui == nullptr) return;
    BubbleUi* bubble =
        ui->BubbleManager().SpawnSquareBorderedNotifyBubble(this, icon != nullptr ? icon->Icon : nullptr, false);
    if (bubble != nullptr) storageFullNotificationBubble = engine::Handle<engine::GameObject>(bubble->gameObject());
    engine::UiPresenter::Notice(name() + ": the storage is full");
}

// The scene is checked again here because the call comes late, after the delay, when another farm
// may be on show.
void ProductionBuildingView::ShowCollectionBubble() {
    if (ProductionItemCollectBacker* row = collectIconBacker.Get(); row != nullptr && IsOwnFarm())
        row->gameObject()->SetActive(true);
}

void ProductionBuildingView::HideCollectionBubble() {
    if (ProductionItemCollectBacker* row = collectIconBacker.Get()) row->gameObject()->SetActive(false);
}

}  // namespace tolvan
