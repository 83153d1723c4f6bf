#pragma once

// A state during which a character holds a gadget (a thumbs-up sign): on entry a joint is
// made under the character with a copy of the gadget, and the state's clip is bound again so
// it drives the new joint; on exit the joint goes. One joint per animator at a time, however
// many gadget states it passes through.

#include <cstdint>
#include <map>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

enum class GadgetSpawnJoint : int32_t { thumbsup_jnt = 0 };

class CharacterGadgetSpawnBehaviour : public engine::StateMachineBehaviour {
public:
    GadgetSpawnJoint jointParent = GadgetSpawnJoint::thumbsup_jnt;
    engine::Template gadgetPrototype;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static const char* JointName(GadgetSpawnJoint joint);
    // The joints of the animators now in a gadget state, shared by every instance.
    static std::map<const engine::Animator*, engine::Handle<engine::GameObject>>& SpawnedJoints();
};

}  // namespace tolvan
