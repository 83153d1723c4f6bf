#pragma once

// The base of the views of everything the server places in a scene apart from the scene
// itself: placement from the spawn message, the navigation obstacle's scaling, the pending
// interaction mark, and the object messages every spawnable view handles.

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "protocol/Vector3fModule.h"
#include "world/views/ObjView.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

class ActorView;
class QuestObjView;
class FarmerView;

class SpawnableObjectView : public ObjView {
public:
    using BaseView = ObjView;
    static constexpr const char* ViewClassName = "SpawnableObjectView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<SpawnableObjectView>& registrar);

    // 0.1 until the spawn takes the record's value.
    float InteractionKeepDistance = 0.1f;
    // The quest object the server attached to this object, if any.
    engine::Handle<QuestObjView> AttachedQuestObject;

    // The record as a spawnable one; none when the view carries another kind.
    const SpawnableObjectDesc* Desc() const { return dynamic_cast<const SpawnableObjectDesc*>(ObjDesc.get()); }

    void Awake() override;
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;

    virtual engine::Vector3 InteractionPosition(const FarmerView* interactingFarmer) const;
    virtual float DestinationObjectRadius() const;
    bool HasPendingPlayerInteractionRequest() const { return hasPendingPlayerInteractionRequest; }
    // True marks the request until the level controller's next new player action.
    void SetHasPendingPlayerInteractionRequest(bool pending);
    // Logs when the model has no click colliders, so taps cannot reach it.
    virtual void MakeObjectInteractive();
    // By the player's own farmer: a new player action starts, then the request is marked.
    virtual void Interact(ActorView* interactor);
    virtual engine::Vector3 CalculateOffsetPositionTowardsFarmer(const FarmerView* farmer,
                                                                 float interactionDistance) const;
    // Every collider under the object, inactive ones too, except those on layer 18.
    virtual void EnableClickColliders(bool enable);

    // Handlers.
    virtual void AttachedObjectResponseModule(int32_t objId, int32_t attachedObjectId);
    void TeleportResponseModule(int32_t objId, const protocol::Nested<protocol::Vector3fModule>& position);
    virtual void ObjectInteractionUpdateResponseModule(int32_t objId, int32_t energy, int32_t remainingInteractions);

    // The clip a worker's production loop plays here; views with a production loop
    // override both (an error and 0 otherwise).
    virtual float GetProductionLoopClipLength();
    virtual int GetProductionLoopClipLayer() const;

    // The animator on the view's own object, looked up on first use and again while
    // there is none.
    engine::Animator* GetAnimator();
    // The production animation set-up on the view's own object (a component of the worker
    // feature, found by its registered name: this layer cannot name its class), looked up
    // on first use and again while there is none.
    engine::Component* GetProductionAnimationSetup();

    // The candidate nearest to `origin` (the first of equals); none for an empty list.
    static engine::Handle<SpawnableObjectView> FindClosestView(
        const engine::Vector3& origin, const std::vector<engine::Handle<SpawnableObjectView>>& candidates);

protected:
    // A teleport shows an object that a move had hidden; views that can be moved say so.
    virtual void ShowAfterTeleport() {}

private:
    // Places the object from the spawn: position, Euler rotation, and the scale unless both
    // its x and y are 0 or below; the obstacle is scaled either way. Empty records keep the
    // current value (logged).
    void PlaceFrom(const protocol::ObjectSpawnModule& state);

    bool hasPendingPlayerInteractionRequest = false;
    engine::Handle<engine::Animator> _cachedAnimator;
    engine::Handle<engine::Component> _cachedProductionAnimationSetup;
};

}  // namespace tolvan
