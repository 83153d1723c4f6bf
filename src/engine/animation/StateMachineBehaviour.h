#pragma once

// StateMachineBehaviour: code attached to an animator state. Each animator holds its own
// instance per state (fields kept across visits). Enter runs when the state starts (at the
// start of the transition into it), update each animator step while it plays (also during
// transitions), exit when it ends (at the end of the transition out of it). Register
// subclasses in the type registry so controllers can name them by "$type".

namespace tolvan::engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace tolvan::engine
