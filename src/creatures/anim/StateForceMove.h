#pragma once

// Pushes a creature off in a random direction: the first direction, turned step by step to
// either side, whose path is complete becomes the agent's destination.

#include <functional>
#include <optional>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"

namespace tolvan {

class StateForceMove : public engine::StateMachineBehaviour {
public:
    bool ForceEffectInY = true;
    float ForceMultiplier = 1.0f;
    // Read by the design tools only.
    bool EightDir = false;
    int maxAttempt = 10;
    // Kept with the authoring data; the push reads none of them.
    int missedCount = 0;
    float initialSpeed = 0.0f;
    float initialAcceleration = 0.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // The offsets tried, pair by pair, for a force: the force itself, then turned by
    // 360 / maxAttempt degrees more each try, one of the pair each way. The first offset whose
    // path the test accepts is returned; none when no pair passes.
    std::optional<engine::Vector3> FindOffset(const engine::Vector3& force,
                                              const std::function<bool(const engine::Vector3&)>& pathComplete) const;
};

}  // namespace tolvan
