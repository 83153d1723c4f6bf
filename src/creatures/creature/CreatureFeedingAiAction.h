/*
 * Declares the eating action, which takes its settings when built and its end time when run.
 */
#pragma once

// Eating: the feeding clip plays for the feeding's duration.

#include "creatures/creature/AnimalFeedingParameters.h"
#include "creatures/creature/CreatureAiAction.h"

namespace tolvan {

class CreatureFeedingAiAction : public CreatureAiAction {
public:
    static constexpr const char* generalPurposeAnimPlaceholderString = "ph_general_purpose";
    static constexpr const char* TriggerGeneralPurposeAnimHash = "TriggerGeneralPurposeAnim";

    CreatureFeedingAiAction(CreatureBehaviour& creature, const AnimalFeedingParameters& animalFeedingParameters);

    void RunAction() override;
    bool IsDone() const override;

private:
    // Held by value, so the action does not depend on the caller's parameters, which are local to
    // QueueWorkAction.
    HasFeedingOptionsData feedingOptions;
    AnimalFeedingParameters animalFeedingParameters;
    // Zero until RunAction sets it.
    float feedingEndTime = 0.0f;
};

}  // namespace tolvan
