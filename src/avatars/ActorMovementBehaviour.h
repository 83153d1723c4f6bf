#pragma once

// Moves an actor along a timed path: every frame the actor stands where the path says it is
// at the current server time, so every client shows it at the same spot whatever its frame
// rate; only the height (towards the ground 200 ms ahead) and the facing are smoothed here.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "avatars/ActorState.h"
#include "core/events/LocalEvent.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace tolvan {

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class ActorView;
class ClientPathfinding;
class InteractiveObjectView;

class ActorMovementBehaviour : public engine::Component {
public:
    void Init(ActorView* actorView);

    // The animator on the owner's model, cached after the first lookup; none without one.
    engine::Animator* ActorAnimator();
    engine::Transform* ViewTransform() const;

    // The start time is not used: the path's clock starts at the current server time.
    void FollowPath(const std::vector<engine::Vector3>& corners, int64_t startTime);
    void FollowPath(const std::vector<engine::Vector3>& corners, int64_t startTime, float speed);
    // The first step runs within the call; a path that has already ended ends the walk here.
    // The walk routine runs on this component, or on the window manager's while the actor is
    // hidden, so that a hidden actor keeps following its path.
    void FollowPath(std::shared_ptr<ClientPathfinding> clientPath);

    virtual void StopWalking(bool transitionToIdle);
    virtual void OnTargetReached();
    virtual void InteractWithObject(InteractiveObjectView* interactiveObject);

    void TriggerHarvest();
    void TransitionToIdle();
    void StopInteractionNow();

    void MoveActorToLocally(const engine::Vector3& worldPosition, std::function<void()> onTargetReached);
    void MoveActorToLocally(std::shared_ptr<ClientPathfinding> clientPath, std::function<void()> onTargetReached);

    // The farmers' poses; each fires its with-tool or no-tool trigger by what the farmer holds.
    void TransitionToSitting();
    void TransitionToSleeping();
    // The sit and sleep states set the state back to Idle themselves when they are left.
    void TransitionToIdleFromSitting();
    void TransitionToIdleFromSleeping();
    void TriggerOpenWorldMapUi();
    void TriggerOpenFriendUi();
    void TransitionToIdleFromFriendUi();
    void TransitionToIdleFromWorldMap();
    void ResetIdleTriggers();

    virtual int32_t GetTriggerRunHash() const;
    virtual int32_t GetTriggerWalkHash() const;
    virtual int32_t GetStateRunHash() const;

    // The path being walked; none between walks.
    const std::shared_ptr<ClientPathfinding>& CurrentPath() const { return walk.path; }
    bool IsWalking() const { return walk.path != nullptr; }

    void OnDestroy() override;

    LocalEvent<> OnMovementStarted;
    LocalEvent<> OnMovementStopped;

protected:
    ActorView* Owner() const;
    // What runs when the walk under way arrives; it runs once.
    void SetOnCurrentTargetReached(std::function<void()> onTargetReached) {
        onCurrentTargetReached = std::move(onTargetReached);
    }

private:
    struct Walk {
        std::shared_ptr<ClientPathfinding> path;
        ActorState moveState = ActorState::Walking;
        bool started = false;
        int64_t lastHeightSample = 0;
        float heightStart = 0.0f;
        float heightEnd = 0.0f;
        // Where the last step put the actor on the ground, to notice a move from elsewhere.
        bool placed = false;
        float placedX = 0.0f;
        float placedZ = 0.0f;
    };

    engine::Routine WalkRoutine(engine::Handle<ActorMovementBehaviour> self);
    // Where the walk routine runs: here while the actor is shown, else on the window manager.
    engine::Component* WalkHost();
    void StopWalkRoutine();
    // One step of the walk; false once the walk has ended.
    bool StepWalk();
    // Whether something other than the walk moved the actor since its last step.
    bool MovedFromElsewhere() const;
    void TurnAlong(const engine::Vector3& direction);
    void SampleHeight(int64_t now);
    // The trigger of the given pace, when the owner is not in it yet.
    void FirePaceTrigger(ActorState moveState);
    bool OwnerHasTool() const;
    // Resets `resets`, fires the with-tool or no-tool trigger and, when given, sets the state.
    void Pose(std::initializer_list<int32_t> resets, int32_t withTool, int32_t noTool, const ActorState* after);

    engine::Handle<ActorView> actorView;
    engine::Handle<engine::Animator> actorAnimatorCached;
    std::function<void()> onCurrentTargetReached;
    Walk walk;
    engine::RoutineHandle walkRoutine;
    // The server time of the last position line of the walk, for the headless display.
    int64_t lastReportedAt = 0;
};

}  // namespace tolvan
