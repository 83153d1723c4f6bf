#pragma once

// The movement of the possessed farmer, in its small form: besides the timed walks of every
// actor, a walk along the navigation path to the nearest walkable point, at the farmer's
// walk speed, ended when the farmer is within its stop distance of the target, which then
// runs the walk's arrival action. The walk requests to the server join with the own
// farmer's server-side movement.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatars/ActorMovementBehaviour.h"
#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "world/navigation/ClientPathfinding.h"

namespace tolvan {

class FarmerView;
class ObjView;

class FarmerMovementBehaviour : public ActorMovementBehaviour {
public:
    // How far from the asked point a walk still finds its target on the navigation surface.
    static constexpr float TargetSearchDistance = 3.0f;

    using ActorMovementBehaviour::Init;
    // Binds the movement to the farmer; the camera is the one its walk marker faces.
    void Init(FarmerView* farmerView, engine::Camera* camera);

    // Starts a walk to the walkable point nearest to `worldPosition`; false (and nothing
    // moves) when there is none within TargetSearchDistance. A target within
    // `equalDistanceSquared` of the running walk's keeps that walk and takes the new
    // arrival action. A new walk replaces the current one, whose arrival action is dropped.
    // False, with nothing changed, while the farmer may not move (FarmerView::CanMove).
    bool MoveFarmerTo(const engine::Vector3& worldPosition, float requiredInteractionVicinity,
                      engine::Handle<ObjView> destinationView, std::function<void()> onTargetReached,
                      float interactionDistance, bool drawPath, float equalDistanceSquared);
    bool MoveFarmerTo(const engine::Vector3& worldPosition);
    // Also drops the own walk and its arrival action.
    void StopWalking(bool transitionToIdle) override;
    // A tap on nothing the farmer can reach: the farmer stops and a new player action begins.
    void HandleUnreachableTargetSelection(const engine::Vector3& worldPosition);

    // The idle poses the pointer input asks for: each tells the server, then plays the pose.
    // Back to idle from sitting or sleeping (`state`, the pose left).
    void HandleIdleState(ActorState state);
    void HandleSittingState();
    // Also shows the feedback over the sleeping farmer.
    void HandleSleepingState();

    // The own walk or a timed path.
    bool IsWalking() const { return walking || ActorMovementBehaviour::IsWalking(); }
    // What the walk is doing, for a person to read: "walking to (x, z)", "arrived at (x, z)"
    // after the last walk, empty before the first.
    std::string WalkSummary() const;
    const engine::Vector3& Target() const { return target; }

    // The running walk, none when the farmer stands.
    std::shared_ptr<ClientPathfinding> CurrentWalkPath;

    void Update() override;

private:
    FarmerView* Farmer() const;

    engine::Handle<FarmerView> farmer;
    engine::Handle<engine::Camera> markerCamera;
    engine::Vector3 target;
    std::vector<engine::Vector3> corners;
    std::size_t nextCorner = 0;
    float stopDistance = 0.0f;
    std::function<void()> onReached;
    std::optional<engine::Vector3> lastArrival;
    bool walking = false;
};

}  // namespace tolvan
