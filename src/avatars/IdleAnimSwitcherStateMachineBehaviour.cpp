/*
 * Rolls for an idle variant whenever an animator state is entered and writes the result into one
 * of the animator's integer parameters. All behaviours draw from one generator chosen for the
 * whole program.
 */
#include "avatars/IdleAnimSwitcherStateMachineBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/math/Rng.h"

namespace tolvan {

namespace {

engine::Rng* chosenGenerator = nullptr;

engine::Rng& Generator() { return chosenGenerator != nullptr ? *chosenGenerator : engine::Random::Shared(); }

}  // namespace

// The pointer is kept, not owned, so the generator must outlive its use; null goes back to the
// shared one.
void IdleAnimSwitcherStateMachineBehaviour::UseGenerator(engine::Rng* generator) { chosenGenerator = generator; }

void IdleAnimSwitcherStateMachineBehaviour::OnStateEnter(engine::Animator& enteredBy,
                                                         const engine::AnimatorStateInfo& /*stateInfo*/,
                                                         int /*layerIndex*/) {
    animator = &enteredBy;
    engine::Rng& random = Generator();
    // The roll is over [0, 1]; the variant from 1 to `variants`, both included.
    const bool switches = random.Range(0.0f, 1.0f) < idleProbability;
    // With the default 0.2 a roll of 0.15 picks a variant, while 0.2 itself gives -1.
    enteredBy.SetInteger(idleParameterName, switches ? random.Range(1, variants + 1) : -1);
}

}  // namespace tolvan
