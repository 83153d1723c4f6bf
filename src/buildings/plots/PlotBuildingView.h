#pragma once

// A plot on which crops grow. The server owns the plot's step, the step's start and who
// fertilized it; the view shows the step, counts its growth down against server time,
// offers the seed, tool and fertilizer menus of the drag menu and, the moment an item is
// dropped, predicts planting, harvesting and fertilizing before the server answers. The
// server's update then either confirms the prediction, which the view keeps, or replaces it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "buildings/BuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "core/events/Delegate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "production/InteractionStats.h"
#include "protocol/FarmPlotInteractionFailedResponseModule.h"

namespace tolvan {

class ConstructionBubbleProgressBar;
class ConstructionBubbleUi;
class FertilizeConfigDesc;
class SkipTimersDesc;
class ToolDesc;

class PlotBuildingView : public BuildingView {
public:
    using BaseView = BuildingView;
    static constexpr const char* ViewClassName = "PlotBuildingView";
    // How far the server's start may lie after the own one before it replaces a prediction.
    static constexpr int64_t MaxPredictionLagMs = 5000;
    static constexpr int64_t NoFertilizer = -1;
    static constexpr float HighlightLift = 0.1f;

    struct StateData {
        int32_t StateDescId = -1;
        int64_t StartTime = 0;
    };

    static void RegisterHandlers(ObjViewHandlers::Registrar<PlotBuildingView>& registrar);

    // Over every plot view of the scene: the summed minAmount of the entries for that crop
    // in what each plot's chain still drops.
    static int CountCropsGrowingOnAllPlots(int32_t cropDescId);

    InteractionStats Stats;

    const PlotBuildingDesc* ObjDescAsPlot() const { return dynamic_cast<const PlotBuildingDesc*>(ObjDesc.get()); }
    const CropCycleDesc* CurrentCropCycle() const { return currentCycleDesc.get(); }
    bool CoopOnly() const;
    engine::AnimationClipRef ToolUseAnim() const;
    bool IsFertilized() const { return fertilizedBy != NoFertilizer; }
    int64_t FertilizedBy() const { return fertilizedBy; }
    int64_t StartTime() const { return startTime; }
    bool InteractFromDistance() const override { return true; }
    bool ShouldCreateNotification() const override { return false; }

    bool IsReadyToHarvest() const;
    bool IsInTimedCropCycleStep() const;
    bool IsGrowing() const { return IsInTimedCropCycleStep() && GetGrowDurationLeft() > 0; }
    // 0 for an empty plot; never below 0.
    int64_t GetGrowDurationLeft() const;
    bool IsValidCropCycleForThisPlot(int32_t cropCycleDescId) const;
    // The planting menu: what the player's level allows, the next crop to unlock and the
    // running events' crops, by level.
    std::vector<std::shared_ptr<const CropCycleDesc>> PlantingMenuEntries() const;
    // The drag menus a tap opens; the tutorial opens them again while it shows a sowing or
    // a harvest.
    void ShowPlantingMenu();
    void ShowToolMenu();
    std::shared_ptr<SkipTimersDesc> SkipTable() const { return skipTimersDesc; }
    int32_t CurrentVisualIndex() const { return currentVisualIndex; }
    engine::GameObject* StageModel() const { return stageModel.Get(); }
    engine::GameObject* FertilizerEffect() const { return fertilizerEffect.Get(); }
    ConstructionBubbleUi* Bubble() const;
    bool HasStorageFullBubble() const { return static_cast<bool>(storageFullNotificationBubble); }

    void Awake() override;
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;
    void Interact(ActorView* interactor) override;
    bool IsTapValid() const override;
    bool IsSwipeValid(const IDraggable& draggable) const override;
    void OnSwipe(const IDraggable& draggable, std::function<void(bool)> onDropResult) override;
    using InteractiveObjectView::UseSwipedItem;
    bool UseSwipedItem(const IDraggable& draggable);
    void Highlight() override;
    void OnHighlightingChanged(float highlighting) override;
    void SetTilePosition(const engine::Vector2Int& tile) override;
    void Update() override;
    void OnRemove() override;
    void OnDestroy() override;

    void UpdateCurrentState(int32_t stateDescId, int64_t start, int64_t fertilizer);

    void PredictPlanting(const CropCycleDesc& step);
    void PredictHarvesting(const ToolDesc& tool);
    void PredictFertilize();
    // Refused, logged and unsent for an own, an empty or an unfertilizable plot.
    bool RequestFertilize();
    void RequestSkipGrowing(int32_t expectedCost);

    // Handlers of `FarmPlotUpdateResponseModule` and `FarmPlotInteractionFailedResponseModule`.
    void UpdateResponseModule(int32_t objId, int32_t stateDescId, int64_t serverStartTime, int64_t serverFertilizedBy);
    void FarmPlotInteractionFailedResponseModule(int32_t objId,
                                                 protocol::FarmPlotInteractionFailedResponseModule::Reason reason);

private:
    bool IsOwnFarm() const;
    void RotateGround(const engine::Vector2Int& tile);
    bool PassesRequiredToolCheck() const;
    bool HasRoomForLoot() const;
    bool CanBeFertilized() const;
    void ShowStorageFullBubble();
    void PostStorageFull() const;
    void DestroyStorageFullBubble();
    void UpdateSkipTable();
    void UpdateFertilizerEffect();
    void UpdateStepVisuals();
    void UpdateBubble();
    void CreateBubble();
    void DestroyBubble();
    void ShowStage(int32_t index);
    void UpdateGrowth();
    void ApplyNextState(int64_t fertilizer);
    void SpawnIndicator(const engine::SpriteRef& icon);
    void ShowFertilizerMenu();
    void ClearHighlight();
    void PlantWithSubstitution(const CropCycleDesc& step);
    void Plant(const CropCycleDesc& step, bool substituteWithRc);

    std::shared_ptr<SkipTimersDesc> skipTimersDesc;
    std::shared_ptr<const CropCycleDesc> currentCycleDesc;
    engine::Handle<engine::GameObject> buildingAnchor;
    engine::Handle<engine::GameObject> stageModel;
    engine::Handle<engine::GameObject> fertilizerEffect;
    engine::Handle<engine::GameObject> plotBubble;
    engine::Handle<ConstructionBubbleProgressBar> plotProgressBar;
    engine::Handle<engine::GameObject> storageFullNotificationBubble;
    engine::Handle<engine::SpriteRenderer> groundRenderer;
    engine::SpriteRef defaultPlotSprite;
    int32_t currentVisualIndex = 0;
    int64_t startTime = 0;
    int64_t fertilizedBy = NoFertilizer;
    StateData nextStateData;
    float baseHeight = 0.0f;
    Delegate<> dehighlightOnAction;
    bool dehighlightSubscribed = false;
};

}  // namespace tolvan
