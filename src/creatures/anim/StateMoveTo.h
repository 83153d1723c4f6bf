#pragma once

// A state that sends the character's agent to its MoveTo target and tells the controller
// through "needs_moving" whether there is any way to go at all.

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class MoveTo;

class StateMoveTo : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    bool lookedUp = false;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Component> moveTo;
};

}  // namespace tolvan
