#pragma once

// Moves an actor along a timed path: every frame the actor stands where the path says it is
// at the current server time, so every client shows it at the same spot whatever its frame
// rate; only the height (towards the ground 200 ms ahead) and the facing are smoothed here.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "avatars/ActorState.h"
#include "core/events/LocalEvent.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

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
    void FollowPath(std::shared_ptr<ClientPathfinding> clientPath);

    virtual void StopWalking(bool transitionToIdle);
    virtual void OnTargetReached();
    virtual void InteractWithObject(InteractiveObjectView* interactiveObject);

    void TriggerHarvest();
    void TransitionToIdle();
    void StopInteractionNow();

    void MoveActorToLocally(const engine::Vector3& worldPosition, std::function<void()> onTargetReached);
    void MoveActorToLocally(std::shared_ptr<ClientPathfinding> clientPath, std::function<void()> onTargetReached);

    // The path being walked; none between walks.
    const std::shared_ptr<ClientPathfinding>& CurrentPath() const { return walk.path; }
    bool IsWalking() const { return walk.path != nullptr; }

    void Update() override;

    LocalEvent<> OnMovementStarted;
    LocalEvent<> OnMovementStopped;

protected:
    ActorView* Owner() const;

private:
    struct Walk {
        std::shared_ptr<ClientPathfinding> path;
        ActorState moveState = ActorState::Walking;
        bool started = false;
        int64_t lastHeightSample = 0;
        float heightStart = 0.0f;
        float heightEnd = 0.0f;
    };

    // One step of the walk; false once the walk has ended.
    bool StepWalk();
    void TurnAlong(const engine::Vector3& direction);
    void SampleHeight(int64_t now);
    // The trigger of the given pace, when the owner is not in it yet.
    void FirePaceTrigger(ActorState moveState);

    engine::Handle<ActorView> actorView;
    engine::Handle<engine::Animator> actorAnimatorCached;
    std::function<void()> onCurrentTargetReached;
    Walk walk;
};

}  // namespace tolvan
