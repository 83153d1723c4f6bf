#pragma once

// The view of a world object the farmer harvests with a tool. A tap runs the checks in a
// fixed order (already at work, player level, storage room, tool, ingredients) and shows
// the energy the harvest costs; a second tap while that bubble shows walks the farmer there.
// On arrival the level, tool and energy are tested again and one interaction request goes
// out; the server makes the farmer interact, the procedure on the object times the work, and
// the object's next energy and remaining uses are predicted until the server's update.
// The arrival also asks the storage again: it may have filled during the walk.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/scene/Handle.h"
#include "production/IHarvestable.h"
#include "production/InteractionStats.h"
#include "ui/bubbles/BubbleUi.h"
#include "world/views/IPlacementBlocker.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

class CoopObjInfoComponent;
class HarvestableObjDesc;
class ItemDesc;
class IHarvestableObjAnimationDirector;
class InteractionProcedure;
struct TimeDelayedAction;

namespace engine {
class MeshCollider;
}

class HarvestableObjView : public InteractiveObjectView, public IHarvestable, public IPlacementBlocker {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "HarvestableObjView";

    // The storage building's record, the payload of `OnStorageFull`.
    static constexpr int32_t StorageBuildingDescId = 230061;
    static constexpr float EnergyBubbleTimeoutSeconds = 2.5f;
    static constexpr float BubbleDestroyDelaySeconds = 2.0f;
    static constexpr float SoftRemoveDelaySeconds = 4.0f;
    static constexpr float LevelTextAntiSpamSeconds = 1.0f;

    // Registers "Tolvan.HarvestableObjView" (once).
    static void RegisterType();

    const HarvestableObjDesc* HarvestDesc() const;

    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    // Also leaves the scene's list of views, which the base removal would have done.
    void Remove(int32_t reason) override;
    void OnTap() override;
    void Interact(ActorView* interactor) override;
    void ObjectInteractionUpdateResponseModule(int32_t objId, int32_t energy, int32_t remainingInteractions) override;
    bool InteractFromDistance() const override { return false; }
    void OnDestroy() override;

    // IHarvestable.
    bool HasPendingPlayerInteractionRequest() const override {
        return SpawnableObjectView::HasPendingPlayerInteractionRequest();
    }
    engine::AnimationClipRef ToolUseAnim() const override;
    engine::Template ToolImpactEffectOverride() const override;
    engine::Vector3 Position() const override { return InteractiveObjectView::Position(); }
    engine::Vector3 InteractorPosition(const FarmerView* farmer) const override;
    engine::Quaternion InteractorRotation(const FarmerView* farmer) const override;
    InteractionStats* Stats() override { return &harvestStats; }
    void PlayToolImpactEffect() override;
    void PlayToolSoundEffect() override;
    void EnableClickColliders(bool enable) override { InteractiveObjectView::EnableClickColliders(enable); }
    void JoinInteraction(FarmerView* farmer) override;
    std::optional<int32_t> ToolType() const override;
    int32_t EnergyCost() const override;
    bool IsCooperative() const override { return false; }
    bool HidesProgressBar() const override;
    void TriggerInteractionProcessAnim() override;
    void ApplyPredictedEnergy(int32_t energy) override;

    // Sends the interaction request; the energy bubble goes unless the object is cooperative.
    virtual void DoInteraction();
    // Cooperative objects answer true and keep their bubble without a time-out.
    virtual bool HandleCoopShowEnergyBubble() { return false; }

    bool IsHarvestable() const { return harvestStats.IsInteractive(); }
    // A used-up object leaves its ground open; until then a square as wide as the object.
    bool GetPlacementBlockingSide(int32_t& side) const override;
    void TriggerFinishHarvestingAnim();
    void SpawnLootFx();

    void ShowEnergyBubble();
    // The drag menu of the object's ingredients: one dropped on the object is given for the
    // harvest, the part the storage lacks offered in premium currency.
    void ShowInteractionItemMenu();
    void OnDropInteractionItem(const ItemDesc& item);
    engine::MeshCollider* BigDragTargetHelperCollider() const;
    // The tutorial's setting that keeps the energy bubble without its time-out.
    static bool& EnergyBubbleKeptByTutorial();
    void DestroyEnergyBubble(bool delayed);
    void DestroyEnergyBubble() { DestroyEnergyBubble(false); }
    bool IsEnergyBubbleShown() const { return energyBubble.Get() != nullptr; }
    BubbleUi* EnergyBubble() const { return energyBubble.Get(); }
    BubbleUi* RequirementBubble() const { return activeRequirementBubble.Get(); }

    // Sets the energy and shows the harvest state that follows (the server's or predicted).
    void UpdateEnergy(int32_t energy);
    // Sets the energy alone: a running harvest goes on and the object keeps how it looks.
    void UpdateInteractionEnergy(int32_t energy);
    // Ends a running procedure, then shows the object interactive or used up: at once on a
    // spawn, with the director's finish animation and sound otherwise.
    void SetHarvestState(int32_t energy, bool syncImmediately);

    IHarvestableObjAnimationDirector* AnimationDirector() const;
    // The positions and clips of a cooperative object's two sides; none for others.
    CoopObjInfoComponent* GetCoopTool() const;
    InteractionProcedure* RunningProcedure() const;

protected:
    // False ends the tap; the checks of the chain up to the tool, each with its message.
    bool PassesRequirementChecks();
    void ShowLevelBubble();
    void ShowStorageFullBubble();
    void PostStorageFull();
    // The tool toast: the kind and level this object needs.
    void PostToolLevelTooLow();
    void ShowMissingToolBubble();
    bool HasRequiredTool() const;
    bool PlayerLevelTooLow() const;
    // Adds the procedure when there is none and binds it to this object.
    InteractionProcedure* EnsureProcedure();

    InteractionStats harvestStats;
    engine::Handle<engine::Component> animationDirector;
    engine::Handle<InteractionProcedure> runningInteractionProcedure;
    engine::Handle<CoopObjInfoComponent> coopObjInfo;
    engine::Handle<BubbleUi> activeRequirementBubble;
    engine::Handle<BubbleUi> energyBubble;
    std::shared_ptr<TimeDelayedAction> destructionDelay;
    engine::Handle<engine::MeshCollider> bigDragTargetHelperCollider;

private:
    void AddBigDragTarget();
    void AddDropTrigger();
    // Walks the own farmer here to give one unit of `itemDescId` for the harvest.
    void WalkToFlexibleInteraction(int32_t itemDescId);
    void ReplaceRequirementBubble(BubbleUi* bubble);
    void OpenEnergyRefill();
    void SubscribeBubbleToNewAction();
    void UnsubscribeBubbleFromNewAction();
    Delegate<> bubbleOnNewAction;
    bool bubbleSubscribed = false;
};

}  // namespace tolvan
