/*
 * Turns a tap on an object into an interaction by the own farmer. The tap either interacts at once
 * or stores an arrival callback and walks the farmer over; on arrival the callback interacts,
 * turns the farmer to the object and ends the highlight. Farmer and level are reached through
 * ports, and the walk and the turns do nothing when these are not there.
 */
#include "world/views/InteractiveObjectView.h"

#include "core/ModuleSender.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/TweenManager.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "protocol/CoopHarvestableReserveSlotRequestModule.h"
#include "world/views/IInteractingActors.h"
#include "world/views/ISceneLevel.h"

namespace tolvan {

namespace {

IInteractingActors* Actors() { return IInteractingActors::Reach("InteractiveObjectView"); }

FarmerView* Me() {
    const IInteractingActors* actors = Actors();
    return actors != nullptr ? actors->OwnFarmer() : nullptr;
}

// Null without the port or an own farmer, so Interact can be called with a null actor.
ActorView* MeAsActor() {
    const IInteractingActors* actors = Actors();
    return actors != nullptr ? actors->ActorOf(actors->OwnFarmer()) : nullptr;
}

}  // namespace

void InteractiveObjectView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnSpawn(state);
    // The swipe target for dragged items joins with the world's drop layer.
}

void InteractiveObjectView::OnTap() {
    SpawnableObjectView::OnTap();
    if (InteractFromDistance()) {
        Interact(MeAsActor());
        return;
    }
    // A callback that is already set is kept, so a repeated tap during the walk reuses it. It
    // holds a handle because the object can disappear before the farmer arrives.
    if (!OnDestinationReached) {
        const engine::Handle<InteractiveObjectView> self(this);
        OnDestinationReached = [self] {
            InteractiveObjectView* view = self.Get();
            if (view == nullptr) return;
            // The interaction starts a new player action, which cancels a running turn; so
            // the turn starts once the interaction has begun, and the next action ends it.
            view->Interact(MeAsActor());
            view->RotatePlayerToObject();
            view->Dehighlight();
        };
    }
    // Only the request goes out here and the walk does not start. The arrival callback is already
    // stored by now, so a later WalkOwnFarmerHere finds it.
    if (ReservesSlotBeforeApproach()) {
        ModuleSender::SendToServer(protocol::CoopHarvestableReserveSlotRequestModule(ObjectId));
        return;
    }
    WalkOwnFarmerHere();
}

void InteractiveObjectView::WalkOwnFarmerHere() {
    FarmerView* me = Me();
    ISceneLevel* level = ISceneLevel::Reach("InteractiveObjectView");
    LocalEvent<>* newPlayerAction = level != nullptr ? level->NewPlayerActionStarted() : nullptr;
    if (newPlayerAction == nullptr || me == nullptr) return;
    level->MoveFarmerTo(InteractionPosition(me), DestinationObjectRadius(), engine::Handle<ObjView>(this),
                        OnDestinationReached, InteractionKeepDistance, true);
    const engine::Handle<InteractiveObjectView> self(this);
    // Subscribed after MoveFarmerTo, so an action announced during that call does not clear the
    // callback, but the next one does. The walk received its own copy, so clearing the member
    // leaves a callback that is already running intact.
    newPlayerAction->SubscribeOnce([self] {
        if (InteractiveObjectView* view = self.Get()) view->OnDestinationReached = nullptr;
    });
}

engine::Vector3 InteractiveObjectView::InteractionPosition(const FarmerView* interactingFarmer) const {
    if (const engine::GameObject* point = GameObjectUtils::FindDeepChild(gameObject(), "InteractionPosition")) {
        return point->transform()->position();
    }
    return CalculateOffsetPositionTowardsFarmer(interactingFarmer, 0.5f);
}

// The radius is that of the own farmer's record, not of this object; 0 when the port, the farmer
// or its record is missing.
float InteractiveObjectView::DestinationObjectRadius() const {
    const IInteractingActors* actors = Actors();
    const InteractiveObjectView* me = actors != nullptr ? actors->ViewOf(actors->OwnFarmer()) : nullptr;
    const SpawnableObjectDesc* desc = me != nullptr ? me->Desc() : nullptr;
    return desc != nullptr ? desc->radius : 0.0f;
}

void InteractiveObjectView::TurnFarmerTowards(FarmerView& farmer, const engine::Vector3& target) {
    const IInteractingActors* actors = Actors();
    InteractiveObjectView* turning = actors != nullptr ? actors->ViewOf(&farmer) : nullptr;
    if (turning == nullptr) return;
    engine::Vector3 look = target - turning->Position();
    // Dropping the height keeps the farmer upright: an offset of (3, 2, 4) becomes (3, 0, 4). A
    // target straight above or below leaves a zero vector, which gives no direction to look in, so
    // no turn starts.
    look.y = 0.0f;
    if (look.sqrMagnitude() <= 0.0f) return;
    engine::TweenManager::RotateLocal(turning->transform(), engine::Quaternion::LookRotation(look), TurnSeconds);
}

void InteractiveObjectView::RotatePlayerToObject() {
    const IInteractingActors* actors = Actors();
    FarmerView* me = actors != nullptr ? actors->OwnFarmer() : nullptr;
    if (me == nullptr) return;
    InteractiveObjectView* farmerView = actors->ViewOf(me);
    // The limit is a squared distance, so 0.01 means 0.1 units: at 0.05 units the square is 0.0025
    // and the farmer keeps its facing.
    if (engine::Vector3(farmerView->Position() - Position()).sqrMagnitude() < 0.01f) return;
    TurnFarmerTowards(*me, Position());
    const engine::Handle<InteractiveObjectView> farmer(farmerView);
    const ISceneLevel* level = ISceneLevel::Reach("InteractiveObjectView");
    if (LocalEvent<>* newPlayerAction = level != nullptr ? level->NewPlayerActionStarted() : nullptr) {
        newPlayerAction->SubscribeOnce([farmer] {
            if (InteractiveObjectView* turning = farmer.Get()) engine::TweenManager::CancelAll(turning->transform());
        });
    }
}

void InteractiveObjectView::RotateTowardsCamera(FarmerView* farmer, bool rotateTowardsCamera) {
    if (farmer == nullptr) return;
    engine::Vector3 target = Position();
    if (rotateTowardsCamera) {
        const engine::Camera* camera = engine::Camera::main();
        const float cameraX = camera != nullptr ? camera->transform()->position().x : 0.0f;
        const IInteractingActors* actors = Actors();
        const InteractiveObjectView* turning = actors != nullptr ? actors->ViewOf(farmer) : nullptr;
        if (turning == nullptr) return;
        // Only x comes from the camera (0 without one); z is fixed. A farmer at (2, 0, 5) with the
        // camera at x 4 gets the target (4, 0, -90) and so looks along (2, 0, -95), almost
        // straight down the negative z axis.
        target = {cameraX, turning->Position().y, -90.0f};
    }
    TurnFarmerTowards(*farmer, target);
    // Cancelling the turn when the farmer starts to move joins with the farmer's movement.
}

}  // namespace tolvan
