/*
 * Steers creature actions by the nearest farmer. StartChase either saves the agent's speed and
 * sets the chase speed, or ends the action for want of a clip. NoFarmerWithin refreshes the shared
 * list before reading it, while NearestFarmerOrEnd takes it as it stands, so a tick calls them in
 * that order.
 */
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
    // Must come before the speed change, or the chase speed would be remembered as the normal one.
    RememberAgentSpeed();
    ApplyChaseSpeed(custom);
    return true;
}

bool CreatureChaseAiAction::NoFarmerWithin(float distance) const {
    // The action's step runs before the creature's own: a farmer who has just left must not
    // count as near (nor be chased or fled from) for that frame.
    if (CreatureBehaviour* creature = Creature()) creature->UpdateFarmerDistances();
    // A farmer at exactly the given distance does not count as within it, and an empty list gives
    // true.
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
