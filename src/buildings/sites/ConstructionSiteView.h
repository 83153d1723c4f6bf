#pragma once

// A building being built, or a worn-down one waiting for repair: a server object of its own
// that counts the building's build time down against server time, offers to skip the rest
// for premium currency, then asks for the build resources or, without any, for completion.
// When the server removes it, the own farmer plays the finishing move; the finished building
// arrives as a spawn of its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/IMovableObject.h"
#include "buildings/records/BuildingDesc.h"
#include "core/events/Delegate.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "protocol/ConstructionSiteSpawnModule.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

class ConstructionBubbleProgressBar;
class ConstructionBubbleResourceUi;
class ConstructionBubbleUi;
class SkipTimersDesc;
enum class BuildingRequestType : int32_t;

enum class ConstructionSiteType : int32_t { WorndownBuilding = 0, NewBuilding = 1 };

class ConstructionSiteView : public InteractiveObjectView, public IMovableObject {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "ConstructionSiteView";
    // Taps within this many ms after a repair or resource request are ignored.
    static constexpr int64_t RepairRequestCooldownMS = 5000;
    static constexpr float FinishYaw = 193.0f;

    static void RegisterHandlers(ObjViewHandlers::Registrar<ConstructionSiteView>& registrar);
    // Opens the repair window for a site that waits for resources; installed by the window.
    static std::function<void(ConstructionSiteView&)>& RepairWindowOpener();
    // Tells the repair window that a site came (true) or went (false); installed by the window.
    static std::function<void(ConstructionSiteView&, bool)>& RepairWindowList();
    static constexpr float FinishTurnSeconds = 0.15f;
    static constexpr const char* ToolUsePlaceholder = "ph_use_tool_farmeranim";

    std::shared_ptr<protocol::ConstructionSiteSpawnModule> LastState;
    int32_t BuildingDescId = 0;
    int32_t BuildingVariantId = 0;
    int32_t BuildingCount = 0;
    int64_t OwnerId = 0;
    bool HasCompleted = false;

    const BuildingDesc* Building() const { return buildingDesc.get(); }
    // The scaling row for BuildingCount; none (logged once) when the building has no row.
    const ScalingBuildingProps* Props() const;
    // Seconds; 0 without a scaling row.
    int32_t BuildDuration() const;
    BuildingRequestType RequestType() const;
    // How the player's screen names the site.
    std::string Label() const;
    ConstructionSiteType SiteType() const { return constructionSiteType; }
    bool InteractFromDistance() const override { return true; }
    bool IsInDoneState() const { return inDoneState; }
    bool IsBuildTimeSkipped() const { return buildTimeSkipped; }
    bool IsLockedByLevel() const { return lockedByLevel; }
    // One slot per build resource of the site's scaling row.
    const std::vector<engine::Handle<ConstructionBubbleResourceUi>>& ResourceUis() const { return resourceUis; }
    ConstructionBubbleUi* Bubble() const;
    float ShownProgress() const { return shownProgress; }

    bool IsAcceptingBuildResources() const;
    int64_t GetBuildDurationLeftMillis() const;
    int32_t GetCurrentTimerSkipCostInHC() const;
    void UpdateRepairRequestTime();
    void RequestSkipBuildTime();

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void OnSceneSyncCompleted() override;
    void Remove(int32_t reason) override;
    void Interact(ActorView* interactor) override;
    void Update() override;
    void OnDestroy() override;

    // IMovableObject.
    ObjView* TargetView() override { return this; }
    const BuildingDesc* TargetBuildingDesc() const override { return buildingDesc.get(); }
    void SetTilePosition(const engine::Vector2Int& tile) override;
    void ToggleVisibility(bool visible) override;
    void OnBeginBuildingMovement() override {}
    void OnPredictedBuildingPlacementDone(BuildingPlacementDoneEvent /*placementEvent*/) override {}

    void ConstructionSiteUpdateResponse(int32_t objId, bool skipped);
    void ConstructionSiteFinishedResponse(int32_t /*objId*/, int32_t /*buildingId*/) {}

private:
    void CreateBubble();
    void CreateResourceUis();
    void UpdateLevelLock();
    void UpdateTimer();
    void PlayFarmerFinish();
    void HideBuyOnNextAction();
    void StopHidingBuyOnAction();

    std::shared_ptr<const BuildingDesc> buildingDesc;
    engine::Handle<engine::GameObject> constructionBubble;
    engine::Handle<ConstructionBubbleProgressBar> constructionProgressBar;
    std::vector<engine::Handle<ConstructionBubbleResourceUi>> resourceUis;
    int64_t startTimestampMillis = 0;
    int64_t repairRequestSentTime = 0;
    bool inDoneState = false;
    bool buildTimeSkipped = false;
    bool lockedByLevel = false;
    bool renderInWorndownState = false;
    float shownProgress = 0.0f;
    ConstructionSiteType constructionSiteType = ConstructionSiteType::NewBuilding;
    EventSubscription levelUp;
    Delegate<> hideBuyOnAction;
    bool hideBuySubscribed = false;
};

}  // namespace tolvan
