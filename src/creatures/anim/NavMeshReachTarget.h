#pragma once

// A state that waits for the character's agent to arrive and then fires TriggerParam, so the
// controller leaves the walk (an animal at its feeder goes on to eat). While arriving it may
// turn the character to a final orientation. An agent that makes no progress for a second
// counts as arrived too: a blocked animal must not walk on the spot for ever. ComponentId
// tells several reach states of one machine apart.

#include <limits>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class NavMeshReachTarget : public engine::StateMachineBehaviour {
public:
    static constexpr float MaxStuckTimeToleranceInSeconds = 1.0f;
    // Named for designers' controllers; the stuck case fires TriggerParam instead.
    static const std::int32_t StuckTriggerHash;

    std::string ComponentId;
    engine::Vector3 FinalOrientation{};  // Euler angles, degrees
    bool UseFinalOrientation = false;
    float FinalOrientationStartDistance = 0.5f;
    float IsReachedWhenDistance = 0.0f;
    std::string TriggerParam;

    // Callers that aim the arrival (the animal buildings) switch the final turn on with it.
    void SetFinalOrientation(const engine::Vector3& eulerAngles);
    bool Triggered() const { return triggered; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    bool IsReached(const engine::NavMeshAgent& navAgent) const;
    void TurnWhileArriving(engine::NavMeshAgent& navAgent);
    bool IsStuck(engine::NavMeshAgent& navAgent);
    void Leave(engine::Animator& animator, engine::NavMeshAgent* navAgent);

    bool lookedUp = false;
    engine::Handle<engine::NavMeshAgent> agent;
    bool finalRotationStarted = false;
    engine::Quaternion finalRotationStart = engine::Quaternion::identity;
    // Kept across visits: a re-entered state that still sits where it stuck leaves at once.
    double stuckSince = std::numeric_limits<double>::infinity();
    engine::Vector3 stuckPosition{};
    bool triggered = false;
};

}  // namespace tolvan
