#include "creatures/creature/CreatureChaseAiAction.h"

#include <string>

#include "avatars/FarmerView.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

CreatureChaseAiAction::CreatureChaseAiAction(CreatureBehaviour& creature)
    : CreatureAiAction(creature), farmerDistancesSorted(creature.FarmerDistancesSorted()) {}

bool CreatureChaseAiAction::StartChase(bool needsClip, const engine::AnimationClipRef& clip,
                                       const char* missingClipWarning, const OptionalFloat& custom) {
    if (needsClip && !clip) {
        const engine::Animator* animator = Animator();
        engine::Debug::LogWarning(missingClipWarning +
                                  (animator ? animator->gameObject()->name() : std::string("(Unknown)")));
        SetDone();
        return false;
    }
    RememberAgentSpeed();
    ApplyChaseSpeed(custom);
    return true;
}

bool CreatureChaseAiAction::NoFarmerWithin(float distance) const {
    return farmerDistancesSorted->empty() || farmerDistancesSorted->front().Distance >= distance;
}

const FarmerView* CreatureChaseAiAction::NearestFarmerOrEnd() {
    const FarmerView* farmer = farmerDistancesSorted->empty() ? nullptr : farmerDistancesSorted->front().Farmer.Get();
    if (farmer == nullptr) {
        engine::Debug::LogError("farmerDistancesSorted.Count is 0 - this shouldn't happen. Exiting...");
        SetDone();
    }
    return farmer;
}

}  // namespace tolvan
