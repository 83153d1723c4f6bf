#pragma once

// An ambient creature that vanishes when its state comes round again and shows up after a
// random time turned by a random angle, so a flock never repeats its loop in step.

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Math.h"

namespace tolvan {

class RandomRotationStateMachineBehaviour : public engine::StateMachineBehaviour {
public:
    static constexpr float MinTurnDifference = 40.0f;

    float MaxLoopDelay = 15.0f;

    // One value for every creature, so that neighbours keep turning away from each other.
    static inline float lastRandomRotation = -360.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    bool IsDelaying() const { return isDelaying; }
    // The turn for a draw of x degrees: half a turn more when it is too close to the last one.
    static float NextRotation(float drawnDegrees);

private:
    void Reappear(engine::Animator& animator);

    // Each creature keeps its own scale while hidden: a value shared by all of them would
    // give one creature the size of another.
    engine::Vector3 savedScale{1.0f, 1.0f, 1.0f};
    float savedSpeed = 1.0f;
    float countdownTimer = 0.0f;
    float randomDelay = 0.0f;
    bool isDelaying = false;
    bool firstStateEnter = true;
};

}  // namespace tolvan
