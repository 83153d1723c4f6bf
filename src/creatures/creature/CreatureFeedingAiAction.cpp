/*
 * Plays the feeding clip and holds the creature in place of other work until a set time has
 * passed. RunAction fixes the end time that IsDone then compares with the clock.
 */
#include "creatures/creature/CreatureFeedingAiAction.h"

#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

CreatureFeedingAiAction::CreatureFeedingAiAction(CreatureBehaviour& creature,
                                                 const AnimalFeedingParameters& animalFeedingParameters)
    : CreatureAiAction(creature),
      feedingOptions(creature.AiOptions().HasFeedingOptions),
      animalFeedingParameters(animalFeedingParameters) {}

void CreatureFeedingAiAction::RunAction() {
    engine::Debug::Log("Start feeding.");
    feedingEndTime = engine::Time::realtimeSinceStartup() + animalFeedingParameters.FeedingDurationInSecs;
    CreatureAnimation::Play(Animator(), generalPurposeAnimPlaceholderString, feedingOptions.FeedingAnim,
                            TriggerGeneralPurposeAnimHash);
}

// The clock decides, not the clip's length: feeding begun at 20 for 3 seconds is done once the
// time passes 23.
bool CreatureFeedingAiAction::IsDone() const { return isDone || engine::Time::realtimeSinceStartup() > feedingEndTime; }

}  // namespace tolvan
