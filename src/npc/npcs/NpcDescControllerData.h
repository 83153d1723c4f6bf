#pragma once

// How an NPC moves while unrecruited or recruited: the creature AI, or a fixed animation
// controller.

#include <cstdint>
#include <memory>

#include "creatures/creature/CreatureAiOptions.h"
#include "engine/animation/Animator.h"

namespace tolvan {

enum class NpcControllerType : int32_t { AI = 0, AnimatorController = 1 };

class NpcDescControllerData {
public:
    NpcControllerType npcControllerType = NpcControllerType::AI;
    std::shared_ptr<engine::RuntimeAnimatorController> npcAnimatorController;
    CreatureAiOptions npcAiOptions;

    bool IsAnimatorControlled() const { return npcControllerType == NpcControllerType::AnimatorController; }
    bool IsAiControlled() const { return npcControllerType == NpcControllerType::AI; }
};

struct NpcDescAiFields {
    bool IsEnabled = false;
    NpcDescControllerData AiData;
};

}  // namespace tolvan
