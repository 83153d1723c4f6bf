#pragma once

// A state that switches the character's agent between its walking and running pace, read
// from the controller's speed parameters, as the state starts or ends.

#include <cstdint>
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Handle.h"

namespace tolvan {

enum class AgentSpeed : int32_t { AgentWalk = 0, AgentRun = 1 };
enum class StateEvent : int32_t { OnEnter = 0, OnExit = 1 };

class SetNavMeshAgentSpeed : public engine::StateMachineBehaviour {
public:
    AgentSpeed NewAgentSpeed = AgentSpeed::AgentWalk;
    StateEvent SetTime = StateEvent::OnEnter;
    std::string _comment;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void SetSpeed(engine::Animator& animator);

    bool lookedUp = false;
    engine::Handle<engine::NavMeshAgent> agent;
};

}  // namespace tolvan
