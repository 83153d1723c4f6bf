#pragma once

// Lets an idle animator state pick one of several idle variants at random: on entering the
// state, one entry in `idleProbability` sets the integer parameter to a variant from 1 to
// `variants`, every other entry to -1; the state's transitions pick the variant from it.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

namespace engine {
class Rng;
}  // namespace engine

class IdleAnimSwitcherStateMachineBehaviour : public engine::StateMachineBehaviour {
public:
    std::string idleParameterName = "IdleIndex";
    int variants = 3;
    float idleProbability = 0.2f;
    // The animator that entered the state last.
    engine::Animator* animator = nullptr;

    // Draws from the engine's shared generator unless a test gives it its own.
    static void UseGenerator(engine::Rng* generator);

    void OnStateEnter(engine::Animator& enteredBy, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace tolvan
