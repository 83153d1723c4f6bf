#pragma once

// The movement of every farmer. The own farmer's walks are predicted: a tap computes the path
// on the navigation mesh here, the server learns the path's corners first and the farmer sets
// off at once on the server clock, without waiting for an answer; the server's paths for the
// own farmer are ignored (ActorView). A farmer found standing off the mesh is put back on it
// before its path is queried. The idle poses are told to the server as they are taken.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatars/ActorMovementBehaviour.h"
#include "core/events/LocalEvent.h"
#include "engine/animation/AnimationClip.h"
#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Handle.h"
#include "world/navigation/ClientPathfinding.h"

namespace tolvan {

class FarmerView;
class InteractiveObjectView;
class ObjView;

class FarmerMovementBehaviour : public ActorMovementBehaviour {
public:
    // How far from a tap that found no path the mesh may be for the walk to go there instead.
    static constexpr float TapMeshSearchDistance = 0.5f;
    // How far the farmer may stand off the mesh: a small slip first, then a real strand.
    static constexpr float FarmerMeshSearchDistance = 0.1f;
    static constexpr float FarmerResetSearchDistance = 1.5f;
    // A path ending closer than this to the farmer is told to the server but not walked.
    static constexpr float MinWalkDistanceSqr = 0.01f;
    static constexpr float DefaultEqualDistanceSqr = 0.0625f;

    using ActorMovementBehaviour::Init;
    // Binds the movement to the own farmer; the camera is handed to the walk marker.
    void Init(FarmerView* farmerView, engine::Camera* camera);
    // The owner as a farmer; none for another kind of actor.
    FarmerView* GetFarmerView() const;

    // The walk request: a ground tap or an object to walk to. False when the farmer may not
    // move (FarmerView::CanMove) or no path can be made (the cross marker shows where);
    // true otherwise, also when the tap repeats the current target (nothing happens) or
    // names where the farmer stands (it has arrived).
    bool MoveFarmerTo(const engine::Vector3& worldPosition, float requiredInteractionVicinity,
                      engine::Handle<ObjView> destinationView, std::function<void()> onTargetReached,
                      float interactionDistance, bool drawPath, float equalDistanceSquared);
    bool MoveFarmerTo(const engine::Vector3& worldPosition);
    // Tells the server the corners of the own farmer's walk.
    void SendPathToServer(const std::vector<engine::Vector3>& waypoints);
    // Also forgets the own walk. A stopped walk is not told to the server: the next walk is.
    void StopWalking(bool transitionToIdle) override;
    void OnTargetReached() override;
    // The server made this farmer work on the object: the own farmer only takes up an object
    // it asked for; the object's tool clip goes in place of the tool placeholder and the
    // object's procedure gets the farmer.
    void InteractWithObject(InteractiveObjectView* interactiveObject) override;
    // Animation events of the tool swing: its impact (the object's effect, else the tool's,
    // for a few seconds) and its sound cue.
    void ToolHit();
    void ToolTriggerSound();
    static constexpr const char* ToolUsePlaceholder = "ph_use_tool_farmeranim";
    static constexpr const char* ImpactFxLocationName = "ImpactFxLocation";
    static constexpr float ImpactFxSeconds = 3.0f;
    // The swing the farmer plays at work, in place of the controller's placeholder; left
    // alone while the farmer fishes.
    void SetToolUseAnim(const engine::AnimationClipRef& clip, bool rebind);
    // While working, the farmer turns to the object's side for it (an axe is swung from a
    // further 78 degrees round).
    static constexpr float AxeYawOffset = -78.0f;
    static constexpr float FacingRate = 14.0f;
    void Update() override;
    // After the frame's animation step: a harvest or idle trigger the state machine did not
    // take this frame is dropped, so it cannot fire later in a state it was not meant for.
    // Left alone while fishing, whose behaviours drive the triggers themselves.
    void LateUpdate() override;
    // A tap on nothing the farmer can reach: the cross, the walk ends, a new action begins.
    void HandleUnreachableTargetSelection(const engine::Vector3& worldPosition);

    // The idle poses the pointer input asks for: each tells the server, then plays the pose.
    // Back to idle from sitting or sleeping (`state`, the pose left).
    void HandleIdleState(ActorState state);
    void HandleSittingState();
    // Also shows the feedback over the sleeping farmer.
    void HandleSleepingState();
    void SetExhaustedState(bool isExhausted);

    // When the current walk ends; now when there is none.
    int64_t WalkArrivalTimeInMs() const;
    float WalkRemainingDurationInSecs() const;

    // What the walk is doing, for a person to read: "walking to (x, z)", "arrived at (x, z)"
    // after the last walk, empty before the first.
    std::string WalkSummary() const;
    // Where the current walk ends, else where the last one did.
    const engine::Vector3& Target() const { return target; }

    // The own walk under way, none when the farmer stands. Its corners are what the server
    // was told.
    std::shared_ptr<ClientPathfinding> CurrentWalkPath;
    // Every move request of the own farmer, before anything is decided: an action that repeats
    // the request, and the object walked to (none for the ground).
    LocalEvent<std::function<void()>, engine::Handle<ObjView>> OnMovementRequestByMe;
    // Set while the farmer fishes (the fishing behaviours).
    bool IsFishing = false;
    // The object the farmer works on; forgotten at every move request.
    engine::Handle<InteractiveObjectView> currentInteractedObject;

private:
    bool CalculateAndSetPath(engine::NavMeshPath& navMeshPath, engine::Vector3& worldPosition,
                             const std::function<void()>& onTargetReached, float interactionDistance,
                             float sqrEpsilonThreshold);
    // The start of a path query: a farmer standing off the mesh is put back on it first;
    // false when it cannot be.
    bool PutFarmerBackOnMesh(engine::Vector3& start);
    bool HandleClientMoveTo(const engine::Vector3& worldPosition, float requiredInteractionVicinity,
                            std::function<void()> onTargetReached);
    void Arrived(const std::function<void()>& onTargetReached);
    void PlaceImpactEffect(const engine::Template& effect);
    void DrawPath(const engine::NavMeshPath& navMeshPath, const engine::Vector3& worldPosition,
                  bool destinationIsObject, bool isTargetReachable, float drawDurationInSecs);

    engine::Handle<FarmerView> farmer;
    engine::Handle<engine::Camera> markerCamera;
    engine::Vector3 target;
    std::optional<engine::Vector3> lastArrival;
};

}  // namespace tolvan
