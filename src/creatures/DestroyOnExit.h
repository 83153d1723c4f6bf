#pragma once

// Removes the object that plays the state once the state ends (a one-shot effect).

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

class DestroyOnExit : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/,
                     int /*layerIndex*/) override {
        engine::Object::Destroy(animator.gameObject());
    }
};

}  // namespace tolvan
