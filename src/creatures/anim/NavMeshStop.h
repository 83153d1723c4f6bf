#pragma once

// A state that stops the character's agent where it is, on entering the state, on leaving
// it, or both (an animal that halts to eat, a critter that freezes when tapped).

#include "engine/animation/StateMachineBehaviour.h"

namespace tolvan {

class NavMeshStop : public engine::StateMachineBehaviour {
public:
    bool onEnter = false;
    bool onExit = false;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    static void Stop(engine::Animator& animator);
};

}  // namespace tolvan
