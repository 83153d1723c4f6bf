/*
 * Passes the farmer's state changes on to the animator of the tool in hand, with one trigger on
 * entry and another on exit.
 */
#include "creatures/anim/UseToolStateBehaviour.h"

#include "avatars/FarmerView.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void UseToolStateBehaviour::TriggerTool(engine::Animator& animator, const char* trigger) {
    // Looked up anew on every call, so exit addresses whatever tool is held by then; a missing
    // view, tool or animator means no trigger.
    const auto* farmer = animator.gameObject()->GetComponent<FarmerView>();
    engine::GameObject* tool = farmer != nullptr ? farmer->CurrentToolGameObject.Get() : nullptr;
    if (auto* toolMachine = tool != nullptr ? tool->GetComponent<engine::Animator>() : nullptr)
        toolMachine->SetTrigger(trigger);
}

void UseToolStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    TriggerTool(animator, "TriggerHarvest");
}

void UseToolStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    TriggerTool(animator, "TriggerIdle");
}

}  // namespace tolvan
