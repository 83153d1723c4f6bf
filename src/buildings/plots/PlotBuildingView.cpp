/*
 * Funnels plot state, from a spawn sync or a server response, into UpdateCurrentState, which
 * stores step, start and fertilizer and then rebuilds what depends on them: skip table, fertilizer
 * effect, ground and stage model, bubble. Between such changes Update drives UpdateGrowth, which
 * derives the countdown, skip price and visible stage from the stored start and server time. A
 * null currentCycleDesc means an empty plot, so code that reads the step checks it first or relies
 * on a caller that did. Spawned objects are kept in handles that are looked up at each use and
 * cleared on teardown.
 */
#include "buildings/plots/PlotBuildingView.h"

#include <algorithm>
#include <string>

#include "buildings/plots/PlotBuildingVisualBehaviour.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/util/SaturatingMath.h"
#include "economy/Events.h"
#include "engine/app/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "protocol/FarmPlotInteractionFailedResponseModule.h"
#include "protocol/FarmPlotSpawnModule.h"
#include "protocol/FarmPlotUpdateResponseModule.h"
#include "protocol/PlotBuildingSkipGrowingRequestModule.h"
#include "render/highlight/HighlightingControl.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"
#include "ui/bubbles/ConstructionBubbleSpawner.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/bubbles/PlotBubbleBehaviour.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/PlacementHelper.h"
#include "world/records/SkipTimersDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Id -1 stands for no crop and gives null, as does a missing front end. Callers therefore can't
// tell the two apart from the result alone; UpdateCurrentState looks at the id again to decide
// whether a null is an error.
std::shared_ptr<const CropCycleDesc> FindCropCycle(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (descId == -1 || frontEnd == nullptr) return nullptr;
    return frontEnd->DesignDB().GetById<CropCycleDesc>(descId);
}

std::shared_ptr<SkipTimersDesc> CropSkipTable(bool eventCrop) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return nullptr;
    return eventCrop ? frontEnd->DesignDB().SkipTimersEventCropsDesc() : frontEnd->DesignDB().SkipTimersCropsDesc();
}

}  // namespace

void PlotBuildingView::RegisterHandlers(ObjViewHandlers::Registrar<PlotBuildingView>& registrar) {
    // The field names are listed in the order of the handler's parameters: objId, stateDescId,
    // startTime, fertilizedBy.
    registrar.Handle<protocol::FarmPlotUpdateResponseModule>(
        "FarmPlotUpdateResponseModule", &PlotBuildingView::UpdateResponseModule,
        {"objId", "stateDescId", "startTime", "fertilizedBy"});
    registrar.Handle<protocol::FarmPlotInteractionFailedResponseModule>(
        "FarmPlotInteractionFailedResponseModule", &PlotBuildingView::FarmPlotInteractionFailedResponseModule,
        {"objId", "reason"});
}

// Views that are not plots and plots without a step add nothing. Several entries for the same crop
// all count, so entries of 2 and 1 on one plot and 2 on another give 5.
int PlotBuildingView::CountCropsGrowingOnAllPlots(int32_t cropDescId) {
    int count = 0;
    for (const engine::Handle<ObjView>& listed : Game::ViewsInScene()) {
        const auto* plot = dynamic_cast<const PlotBuildingView*>(listed.Get());
        if (plot == nullptr || plot->CurrentCropCycle() == nullptr) continue;
        for (const DropTableEntry& entry : plot->CurrentCropCycle()->DropsTillAllCyclesEndFromHere())
            if (entry.descId == cropDescId) count += entry.minAmount;
    }
    return count;
}

bool PlotBuildingView::CoopOnly() const {
    const PlotBuildingDesc* desc = ObjDescAsPlot();
    return desc != nullptr && desc->coopOnly;
}

// A planted plot takes the animation of its step, even if that one is null; the plot's own start
// animation serves an empty plot only.
engine::AnimationClipRef PlotBuildingView::ToolUseAnim() const {
    if (currentCycleDesc) return currentCycleDesc->ToolUseAnim;
    const PlotBuildingDesc* desc = ObjDescAsPlot();
    return desc != nullptr ? desc->StartCycleToolUseAnim : nullptr;
}

// Asks the step, not the clock. A timed step whose countdown has reached 0 stays the current step,
// since UpdateGrowth never moves on to the next one.
bool PlotBuildingView::IsReadyToHarvest() const { return currentCycleDesc && currentCycleDesc->IsHarvestable(); }

bool PlotBuildingView::IsInTimedCropCycleStep() const { return currentCycleDesc && currentCycleDesc->IsTimed(); }

// growDuration is in seconds and the result in milliseconds: a 60 second step that began 45
// seconds ago has 15000 left.
int64_t PlotBuildingView::GetGrowDurationLeft() const {
    if (!currentCycleDesc) return 0;
    return std::max<int64_t>(
        ServerTime::GetRemainingDurationFromSecondsInMillis(startTime, currentCycleDesc->growDuration), 0);
}

// The plot's own crop list is tried first, then the crops that events add for this plot's desc id.
// Without a plot desc no crop is valid.
bool PlotBuildingView::IsValidCropCycleForThisPlot(int32_t cropCycleDescId) const {
    const PlotBuildingDesc* desc = ObjDescAsPlot();
    if (desc == nullptr) return false;
    if (std::find(desc->crops.begin(), desc->crops.end(), cropCycleDescId) != desc->crops.end()) return true;
    return Game::Events().GetCropCyclesForPlot(desc->id).count(cropCycleDescId) != 0;
}

ConstructionBubbleUi* PlotBuildingView::Bubble() const {
    engine::GameObject* bubble = plotBubble.Get();
    return bubble != nullptr ? bubble->GetComponent<ConstructionBubbleUi>() : nullptr;
}

bool PlotBuildingView::IsOwnFarm() const {
    const SceneView* level = Game::GameLevel().Get();
    return level != nullptr && level->IsMyScene() && level->IsAnyFarm();
}

// Without a child named "Building" the anchor stays empty, and stage models and effects hang from
// the view's own transform instead. The ordinary crop table is a default until a step picks its
// own in UpdateSkipTable.
void PlotBuildingView::Awake() {
    BuildingView::Awake();
    if (engine::Transform* anchor = transform()->Find("Building")) buildingAnchor = anchor->gameObject();
    if (!skipTimersDesc) skipTimersDesc = CropSkipTable(false);
}

void PlotBuildingView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    BuildingView::OnSpawn(state);
    // The sprite found here is what UpdateStepVisuals puts back when the plot is empty or its step
    // has no override sprite.
    if (auto* ground = GetComponentInChildren<engine::SpriteRenderer>(true)) {
        groundRenderer = engine::Handle<engine::SpriteRenderer>(ground);
        defaultPlotSprite = ground->sprite;
    }
    MakeObjectInteractive();
    if (GetHighlighting() == nullptr) gameObject()->AddComponent<HighlightingControl>();
    Stats = InteractionStats();
    baseHeight = Position().y;
    RotateGround(PlacementHelper::GetTilePosition(Position()));
}

void PlotBuildingView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    BuildingView::OnStateSync(state);
    const auto* spawn = protocol::moduleCast<protocol::FarmPlotSpawnModule>(&state);
    // A state of another type is logged and dropped, which leaves the former step, start and
    // fertilizer in place.
    if (spawn == nullptr) {
        engine::Debug::Log(std::string("OnStateSync: state is not a FarmPlotSpawnModule, but: ") +
                           state.getClassInfo().name);
        return;
    }
    UpdateCurrentState(spawn->stateDescId, spawn->startTime, spawn->fertilizedBy);
}

// The ground's rotation depends on the tile, so it has to be worked out again after each move.
void PlotBuildingView::SetTilePosition(const engine::Vector2Int& tile) {
    BuildingView::SetTilePosition(tile);
    RotateGround(tile);
}

void PlotBuildingView::RotateGround(const engine::Vector2Int& tile) {
    if (auto* visual = GetComponentInChildren<PlotBuildingVisualBehaviour>(true)) visual->UpdateRotation(tile, ObjectId);
}

// The three fields are set before any of the Update calls below, because those read them rather
// than take arguments. Stats starts afresh on every call, even if the step is the same.
void PlotBuildingView::UpdateCurrentState(int32_t stateDescId, int64_t start, int64_t fertilizer) {
    startTime = start;
    fertilizedBy = fertilizer;
    currentCycleDesc = FindCropCycle(stateDescId);
    // An empty plot is normal and stays silent; only an id that finds no crop cycle is logged.
    // Both are then shown as empty.
    if (stateDescId != -1 && !currentCycleDesc)
        engine::Debug::LogError(name() + ": no crop cycle " + std::to_string(stateDescId) + "; the plot shows empty");
    const PlotBuildingDesc* desc = ObjDescAsPlot();
    Stats = InteractionStats(0, desc != nullptr ? desc->harvestDuration : 0, nullptr);
    UpdateSkipTable();
    UpdateFertilizerEffect();
    UpdateStepVisuals();
    UpdateBubble();
}

// Event crops and ordinary crops have separate tables. An empty plot keeps the table it had.
void PlotBuildingView::UpdateSkipTable() {
    if (currentCycleDesc) skipTimersDesc = CropSkipTable(currentCycleDesc->isEvent);
}

// Can be called repeatedly: an effect that is already up is kept, so a change from one fertilizing
// player to another doesn't stack a second one.
void PlotBuildingView::UpdateFertilizerEffect() {
    if (!IsFertilized()) {
        if (engine::GameObject* effect = fertilizerEffect.Get()) engine::Object::Destroy(effect);
        fertilizerEffect = {};
        return;
    }
    const PlotBuildingDesc* desc = ObjDescAsPlot();
    if (fertilizerEffect || desc == nullptr || desc->FertilizedEffect.empty()) return;
    engine::Transform* parent = buildingAnchor ? buildingAnchor->transform() : transform();
    if (engine::GameObject* effect = desc->FertilizedEffect.Instantiate(parent)) {
        effect->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        fertilizerEffect = effect;
    }
}

// The old stage model goes first, also when the plot turns empty, so no model of the former step
// is left standing.
void PlotBuildingView::UpdateStepVisuals() {
    if (engine::GameObject* stage = stageModel.Get()) engine::Object::Destroy(stage);
    stageModel = {};
    engine::SpriteRenderer* ground = groundRenderer.Get();
    if (!currentCycleDesc) {
        if (ground != nullptr) {
            ground->sprite = defaultPlotSprite;
            ground->color = engine::Color::white;
        }
        return;
    }
    if (ground != nullptr) {
        ground->sprite = currentCycleDesc->PlotOverrideSprite ? currentCycleDesc->PlotOverrideSprite : defaultPlotSprite;
        ground->color = currentCycleDesc->SpriteTint;
    }
    // Stage 0 is just the starting point. For a timed step, UpdateGrowth moves on to the stage
    // that the elapsed time calls for; any other step stays at 0.
    currentVisualIndex = 0;
    if (!currentCycleDesc->StageModels.empty()) ShowStage(0);
}

// Needs a current step and an index within its StageModels, as neither is checked here. The index
// is stored before the test for an empty template, so a stage without a model counts as shown and
// UpdateGrowth doesn't switch to it again every frame.
void PlotBuildingView::ShowStage(int32_t index) {
    if (engine::GameObject* stage = stageModel.Get()) engine::Object::Destroy(stage);
    stageModel = {};
    currentVisualIndex = index;
    const engine::Template& model = currentCycleDesc->StageModels[static_cast<std::size_t>(index)];
    if (model.empty()) return;
    engine::Transform* parent = buildingAnchor ? buildingAnchor->transform() : transform();
    if (engine::GameObject* shown = model.Instantiate(parent)) {
        shown->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        stageModel = shown;
    }
}

void PlotBuildingView::UpdateBubble() {
    if (!currentCycleDesc) {
        DestroyBubble();
        return;
    }
    if (currentCycleDesc->IsTimed()) {
        if (!plotBubble) CreateBubble();
        if (ConstructionBubbleUi* bubble = Bubble()) bubble->EnableBuyUi(true);
        return;
    }
    // A bubble that came up with its growing step is on screen though nothing showed it.
    if (ConstructionBubbleUi* bubble = Bubble()) bubble->Hide();
}

// Reads the step's icon unchecked, so a step must be set; UpdateBubble sees to that. If nothing is
// spawned the handles stay empty, and a later UpdateBubble for a timed step tries again.
void PlotBuildingView::CreateBubble() {
    const SpawnedConstructionBubble spawned =
        ConstructionBubbleSpawner::Spawn(std::make_shared<PlotBubbleBehaviour>(true), this, false);
    if (spawned.Bubble == nullptr) return;
    plotBubble = spawned.Bubble->gameObject();
    plotProgressBar = engine::Handle<ConstructionBubbleProgressBar>(spawned.ProgressBar);
    spawned.Bubble->ActivatePreviewIcon(currentCycleDesc->Icon);
    // The button callback may run after the view is gone, so it holds a handle and looks the view
    // up on each press instead of capturing this.
    const engine::Handle<PlotBuildingView> self(this);
    spawned.Bubble->CreateBuyButton(
        [self](int32_t price) {
            if (PlotBuildingView* view = self.Get()) view->RequestSkipGrowing(price);
        },
        true);
    spawned.Bubble->SetIsDone(false);
}

void PlotBuildingView::DestroyBubble() {
    ConstructionBubbleSpawner::Destroy(Bubble());
    plotBubble = {};
    plotProgressBar = {};
}

// Sends the price the player pressed on. Nothing is predicted here: the step stays as it is until
// a new state arrives.
void PlotBuildingView::RequestSkipGrowing(int32_t expectedCost) {
    engine::Debug::Log("Grow skip request send for plot with id: " + std::to_string(ObjectId));
    ModuleSender::SendToServer(protocol::PlotBuildingSkipGrowingRequestModule(ObjectId, expectedCost));
}

// With an own start of 100000, a server start of 105000 is 5000 later and keeps the prediction,
// while 105001 replaces it. 90000 gives -10000 and keeps it too. A kept prediction also keeps its
// own start time. The saturating subtraction stops extreme values from wrapping round to the wrong
// sign.
void PlotBuildingView::UpdateResponseModule(int32_t /*objId*/, int32_t stateDescId, int64_t serverStartTime,
                                            int64_t serverFertilizedBy) {
    // Signed: a server start before the own one, or up to the lag after it, keeps a prediction.
    const bool startTooLate = SaturatingSub(serverStartTime, startTime) > MaxPredictionLagMs;
    // These two tests cover every change of step: empty to planted here, and planted to another
    // step or to empty (-1) in the next. If both sides are empty, neither holds.
    const bool stepAppeared = !currentCycleDesc && stateDescId != -1;
    const bool stepDiffers = currentCycleDesc && currentCycleDesc->id != stateDescId;
    if (startTooLate || stepAppeared || stepDiffers || serverFertilizedBy != fertilizedBy)
        UpdateCurrentState(stateDescId, serverStartTime, serverFertilizedBy);
    // Posted for each response, also when the prediction was kept and nothing was redrawn.
    Game::EventBus().Post<TolvanEvent::PlotUpdatedServerside>(stateDescId);
    // Comes after the possible replacement, so it judges the step now shown. A true result also
    // guarantees that currentCycleDesc is set for the notice.
    if (IsReadyToHarvest()) {
        engine::UiPresenter::Notice(name() + ": " + currentCycleDesc->name + " ready to harvest");
        Game::EventBus().Post<TolvanEvent::PlotReadyToHarvest>(stateDescId);
    }
}

// Logs the reason and leaves step, start and fertilizer untouched.
void PlotBuildingView::FarmPlotInteractionFailedResponseModule(
    int32_t /*objId*/, protocol::FarmPlotInteractionFailedResponseModule::Reason reason) {
    engine::Debug::LogError("PlotBuildingView.FarmPlotInteractionFailedResponseModule(): " +
                            std::string(protocol::enumName(reason)));
}

void PlotBuildingView::Update() {
    // No base call: the engine's own Update takes a component off the frame loop.
    if (IsInTimedCropCycleStep()) UpdateGrowth();
}

void PlotBuildingView::UpdateGrowth() {
    // Widened before the multiplication, as a 32-bit product would overflow beyond 2147483
    // seconds.
    const int64_t total = int64_t{currentCycleDesc->growDuration} * 1000;
    const int64_t remaining = GetGrowDurationLeft();
    // Held to the step: a server start far in the future (or a step of no duration) would
    // otherwise give a share no stage index can be converted from.
    const float fraction =
        total > 0 ? std::clamp(1.0f - static_cast<float>(remaining) / static_cast<float>(total), 0.0f, 1.0f) : 1.0f;
    if (ConstructionBubbleProgressBar* bar = plotProgressBar.Get()) bar->UpdateTimer(remaining, fraction);
    // The price follows the time left and is written to the bubble only when it differs from the
    // one shown, not on every frame.
    if (ConstructionBubbleUi* bubble = Bubble(); bubble != nullptr && skipTimersDesc) {
        const int32_t price = skipTimersDesc->GetSkipCostFromMilliseconds(remaining);
        if (price != bubble->GetBuyPriceInHc()) bubble->SetBuyPriceInHc(price);
    }
    const auto stages = static_cast<int32_t>(currentCycleDesc->StageModels.size());
    // The timer and price above are updated even for a step that has no stage models.
    if (stages == 0) return;
    // With 4 stages and a 60 second step, 30000 ms left gives 0.5 * 4 = 2, announced as stage 3 of
    // 4. At fraction 1 the product is 4, one past the end, and the clamp holds it at 3.
    const int32_t stage = std::clamp(static_cast<int32_t>(fraction * static_cast<float>(stages)), 0, stages - 1);
    if (stage != currentVisualIndex) {
        ShowStage(stage);
        engine::UiPresenter::Notice(name() + ": " + currentCycleDesc->name + " grows, stage " +
                                    std::to_string(stage + 1) + " of " + std::to_string(stages));
    }
}

void PlotBuildingView::OnRemove() {
    BuildingView::OnRemove();
    DestroyBubble();
    DestroyStorageFullBubble();
}

void PlotBuildingView::OnDestroy() {
    // The level's event would otherwise go on holding this view's delegate after the view is gone.
    // If the level is already gone there is nothing to leave, and only the flag is reset.
    if (dehighlightSubscribed) {
        if (LevelController* level = Game::LevelController().Get())
            level->OnNewPlayerActionStarted.Unsubscribe(dehighlightOnAction);
        dehighlightSubscribed = false;
    }
    // Bubbles are taken down here as well as in OnRemove, so they also go when the view is
    // destroyed without being removed first. The base class comes last, after the view's own
    // cleanup.
    DestroyBubble();
    DestroyStorageFullBubble();
    BuildingView::OnDestroy();
}

// The handle is cleared even if the UI or the bubble no longer exists, so HasStorageFullBubble is
// false afterwards in every case.
void PlotBuildingView::DestroyStorageFullBubble() {
    UiManager* ui = Game::UI().Get();
    engine::GameObject* shown = storageFullNotificationBubble.Get();
    if (ui != nullptr && shown != nullptr) {
        if (auto* bubble = shown->GetComponent<BubbleUi>()) ui->BubbleManager().DestroyBubble(bubble);
    }
    storageFullNotificationBubble = {};
}

}  // namespace tolvan
