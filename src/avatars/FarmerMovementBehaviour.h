#pragma once

// The movement of the possessed farmer, in its small form: besides the timed walks of every
// actor, a walk in a straight line
// towards a point at the farmer's walk speed, ended when the farmer is within the required
// vicinity of it, which then runs the walk's arrival action. Path finding and the walk
// requests to the server join with the own farmer's movement.

#include <functional>

#include "avatars/ActorMovementBehaviour.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class ObjView;

class FarmerMovementBehaviour : public ActorMovementBehaviour {
public:
    // A new walk replaces the current one (whose arrival action is dropped).
    void WalkTo(const engine::Vector3& target, float requiredVicinity, engine::Handle<ObjView> destinationView,
                std::function<void()> onReached, float interactionDistance, bool drawPath,
                float equalDistanceThreshold);

    bool IsWalking() const { return walking; }
    const engine::Vector3& Target() const { return target; }

    // Also drops the straight walk and its arrival action.
    void StopWalking(bool transitionToIdle) override;
    void Update() override;

private:
    float WalkSpeed() const;

    engine::Vector3 target;
    float stopDistance = 0.0f;
    std::function<void()> onReached;
    bool walking = false;
};

}  // namespace tolvan
