#pragma once

// The view of every placed building. It keeps the building's variant and owner, counts the
// own player's buildings, makes own buildings draggable on the own farm, plays the spawn
// effect of the player's last building request, swaps in the level-lock model while the
// owner's level is too low, shows the new-content badge until a building of its desc is
// first tapped, and hands taps, interactions and moves to the optional custom behaviours on
// its object.

#include <cstdint>
#include <memory>

#include "buildings/IMovableObject.h"
#include "buildings/records/BuildingDesc.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "core/util/PerInstance.h"
#include "engine/scene/Handle.h"
#include "protocol/BuildingSpawnModule.h"
#include "world/views/InteractiveObjectView.h"


namespace tolvan {

class IBuildingCustomInteractionBehaviour;
class IBuildingCustomVisualBehaviour;
class BuildingCustomBubble;
class NotificationBadge;

class BuildingView : public InteractiveObjectView, public IMovableObject {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "BuildingView";

    // Where a locked building's renderers go so that no camera draws them.
    static constexpr int HiddenLayer = 31;
    // Progression values up to this mean no building of the desc was ever tapped.
    static constexpr int32_t SeenMarkValue = 1000000;

    static void RegisterHandlers(ObjViewHandlers::Registrar<BuildingView>&) {}

    // The last building spawn applied; none before the spawn.
    std::shared_ptr<protocol::BuildingSpawnModule> LastState;
    int32_t VariantId = 0;
    int64_t OwnerId = 0;

    // The record as a building record; none when the view carries another kind.
    const BuildingDesc* BuildingObjDesc() const { return dynamic_cast<const BuildingDesc*>(ObjDesc.get()); }
    // The variant of VariantId at tier 0; none (logged) when the record has no such key.
    const BuildingVariant* Variant() const;
    // The model's height, measured once.
    float BuildingHeight();
    bool IsUnlocked() const { return isUnlocked; }
    bool HasCustomBubble() const;
    bool HasLockModel() const { return static_cast<bool>(instantiatedLockedModel); }
    engine::GameObject* LockModel() const { return instantiatedLockedModel.Get(); }
    NotificationBadge* NewContentBadge() const;
    IBuildingCustomVisualBehaviour* CustomVisualBehaviour() const;
    IBuildingCustomInteractionBehaviour* CustomInteractionBehaviour() const;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void OnSceneSyncCompleted() override;
    void OnRemove() override;
    void OnTap() override;
    engine::Vector3 InteractionPosition(const FarmerView* farmer) const override;
    void Interact(ActorView* interactor) override;

    // The production loop's clip length for NPCs working here; -1 without one.
    float GetProductionLoopClipLength() override;
    int GetProductionLoopClipLayer() const override { return 1; }

    // IMovableObject.
    ObjView* TargetView() override { return this; }
    const BuildingDesc* TargetBuildingDesc() const override { return BuildingObjDesc(); }
    void SetTilePosition(const engine::Vector2Int& tile) override;
    // Moves the renderers on the default layer to the hidden one and back; a renderer on
    // any other layer stays as it is (warned), since something else made it visible.
    void ToggleVisibility(bool visible) override;
    void OnBeginBuildingMovement() override;
    void OnPredictedBuildingPlacementDone(BuildingPlacementDoneEvent placementEvent) override;

    // The owner's level decides the lock: when it is known, locked exactly while it is
    // below the desc's levelRequirement.
    void UpdateBuildingUnlock();
    void SetUnlockedByLevel(bool unlocked);

    // While no building of the desc was tapped and the building is the player's own.
    virtual bool ShouldCreateNotification() const;
    void CreateNotification();
    void DestroyNotification();

    // Crafting buildings call it when their cooldown visuals change.
    void UpdateCustomBubble();
    BuildingCustomBubble* CustomBubble() const;

    void OnSubscribe() override;
    void OnUnsubscribe() override;

protected:
    engine::Animator* StateMachine() const { return animator.Get(); }
    // A teleported building is shown again, wherever a move had hidden it.
    void ShowAfterTeleport() override { ToggleVisibility(true); }
    // The owner's level, or -1 when nobody knows it.
    int32_t OwnerLevel() const;

private:
    void OnLevelEvent() { UpdateBuildingUnlock(); }
    void OnRemoteLevelEvent(const engine::Handle<FarmerView>& /*farmer*/) { UpdateBuildingUnlock(); }
    void CreateCustomBubble();
    // Keeps a canvas element over the building, raised by `height`.
    void FollowOnCanvas(engine::GameObject* element, float height) const;

    engine::Handle<engine::Animator> animator;
    // What this view put beside its model or on the canvas; a copy of it (a move's preview)
    // owns none of it.
    PerInstance<engine::Handle<engine::GameObject>> instantiatedLockedModel;
    PerInstance<engine::Handle<engine::GameObject>> newContentNotificationUi;
    PerInstance<engine::Handle<engine::GameObject>> customBubble;
    engine::Handle<engine::Component> customVisualBehaviour;
    engine::Handle<engine::Component> customInteractionBehaviour;
    float buildingHeight = -1.0f;
    bool isUnlocked = true;
    float _cachedProductionLoopClipLength = -1.0f;
};

}  // namespace tolvan
