/*
 * Plays the satisfied idle clip when started, using the placeholder and trigger defined by the
 * feeding action, so both actions drive the same slot of the animator. It sets no end time and
 * doesn't mark itself done.
 */
#include "creatures/creature/CreatureSatisfiedAfterFeedingAiAction.h"

#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/CreatureFeedingAiAction.h"

namespace tolvan {

CreatureSatisfiedAfterFeedingAiAction::CreatureSatisfiedAfterFeedingAiAction(CreatureBehaviour& creature)
    : CreatureAiAction(creature), feedingOptions(creature.AiOptions().HasFeedingOptions) {}

void CreatureSatisfiedAfterFeedingAiAction::RunAction() {
    CreatureAnimation::Play(Animator(), CreatureFeedingAiAction::generalPurposeAnimPlaceholderString,
                            feedingOptions.SatisfiedIdleAnim, CreatureFeedingAiAction::TriggerGeneralPurposeAnimHash);
}

}  // namespace tolvan
