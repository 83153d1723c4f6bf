/*
 * Gives a character a temporary joint carrying a gadget for the time of a state. Entry creates the
 * joint under the animator, records it in a map shared by the instances, then rebinds the animator
 * and restarts the state. Exit looks the joint up in that map, removes it and rebinds again; for
 * an animator without an entry it does nothing.
 */
#include "creatures/anim/CharacterGadgetSpawnBehaviour.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"

namespace tolvan {

std::map<const engine::Animator*, engine::Handle<engine::GameObject>>& CharacterGadgetSpawnBehaviour::SpawnedJoints() {
    // A function-local static is built on first use, so the map is ready whenever a caller asks
    // for it.
    static std::map<const engine::Animator*, engine::Handle<engine::GameObject>> joints;
    return joints;
}

const char* CharacterGadgetSpawnBehaviour::JointName(GadgetSpawnJoint joint) {
    switch (joint) {
        case GadgetSpawnJoint::thumbsup_jnt: return "thumbsup_jnt";
    }
    return "thumbsup_jnt";
}

void CharacterGadgetSpawnBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                                 int layerIndex) {
    auto& joints = SpawnedJoints();
    // An entry of an animator destroyed meanwhile names nothing any more.
    std::erase_if(joints, [](const auto& entry) { return !entry.second; });
    // A joint already recorded is left as it is: no second gadget is made and the state is not
    // restarted.
    if (joints.contains(&animator)) return;
    engine::GameObject* joint = engine::GameObject::Create(JointName(jointParent));
    joint->transform()->SetParent(animator.transform(), false);
    // Recorded before the gadget check, so that exit also removes the bare joint of a state that
    // has no gadget.
    joints[&animator] = engine::Handle<engine::GameObject>(joint);
    if (gadgetPrototype.empty()) {
        const engine::Transform* parent = animator.transform()->parent();
        const auto& controller = animator.runtimeAnimatorController();
        engine::Debug::LogWarning(std::string("CharacterGadgetSpawnBehaviour: no gadget to spawn for ") +
                                  (parent != nullptr ? parent->name() : animator.name()) + " in controller " +
                                  (controller != nullptr ? controller->name() : std::string("none")) + " at joint " +
                                  JointName(jointParent));
        return;
    }
    gadgetPrototype.Instantiate(joint->transform());
    // Rebind has to come after the joint and gadget are in place, so that the clip can be bound to
    // them; Play then puts the state at its start.
    animator.Rebind();
    animator.Play(stateInfo.fullPathHash, layerIndex, 0.0f);
}

void CharacterGadgetSpawnBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                int layerIndex) {
    auto& joints = SpawnedJoints();
    const auto found = joints.find(&animator);
    if (found == joints.end()) return;
    if (engine::GameObject* joint = found->second.Get()) {
        // Detached first, so the joint is out of the character's hierarchy by the Rebind below,
        // even if Destroy takes effect later.
        joint->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(joint);
    }
    joints.erase(found);
    // Read before Rebind, which resets the state machine and would lose the state being moved to;
    // a hash of 0 is taken as no next state, and nothing is played.
    const std::int32_t next = animator.GetNextAnimatorStateInfo(layerIndex).fullPathHash;
    animator.Rebind();
    if (next != 0) animator.Play(next, layerIndex, 0.0f);
}

}  // namespace tolvan
