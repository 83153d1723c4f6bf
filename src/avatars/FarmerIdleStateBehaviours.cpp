/*
 * Reacts to the animator entering or leaving states by looking around its game object: the prop
 * component is searched for among the children, the FarmerView among the parents. A component that
 * is not found just skips its step.
 */
#include "avatars/FarmerIdleStateBehaviours.h"

#include "avatars/FarmerIdleObject.h"
#include "avatars/FarmerView.h"
#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {
void HideProp(engine::Animator& animator) {
    // The prop is deactivated, not destroyed, so a later EnableIdleObject(true) shows the same
    // one.
    if (auto* prop = animator.gameObject()->GetComponentInChildren<FarmerIdleObject>(true)) prop->EnableIdleObject(false);
}
}  // namespace

void HideIdleObject::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    HideProp(animator);
}

void ToggleIdleObject::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    HideProp(animator);
    // Unless the farmer fishes, FarmerMovementBehaviour::LateUpdate resets this trigger if it is
    // still set by then.
    animator.SetTrigger(AnimHashes::Idle);
    if (auto* farmer = animator.gameObject()->GetComponentInParent<FarmerView>(true)) farmer->SetState(ActorState::Idle);
}

void ChangeCharacterState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    auto* farmer = animator.gameObject()->GetComponentInParent<FarmerView>(true);
    if (farmer == nullptr) return;
    // Other states stay as they are, so leaving the pose for work keeps InteractingWithObject.
    if (farmer->State() == ActorState::Sitting || farmer->State() == ActorState::Sleeping) farmer->SetState(ActorState::Idle);
}

void RegisterFarmerIdleStateBehaviours() {
    using engine::TypeRegistry;
    TypeRegistry::Register<HideIdleObject>("Tolvan.HideIdleObject").Base<engine::StateMachineBehaviour>();
    TypeRegistry::Register<ToggleIdleObject>("Tolvan.ToggleIdleObject").Base<engine::StateMachineBehaviour>();
    TypeRegistry::Register<ChangeCharacterState>("Tolvan.ChangeCharacterState").Base<engine::StateMachineBehaviour>();
}

}  // namespace tolvan
