#pragma once

#include "creatures/creature/CreatureAiAction.h"

namespace tolvan {

// The rest after eating; nothing ends it but a change of the creature's state.
class CreatureSatisfiedAfterFeedingAiAction : public CreatureAiAction {
public:
    explicit CreatureSatisfiedAfterFeedingAiAction(CreatureBehaviour& creature);

    void RunAction() override;

private:
    HasFeedingOptionsData feedingOptions;
};

}  // namespace tolvan
