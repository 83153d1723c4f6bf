#pragma once

// The reaction to a tap: turns towards the farmer or the camera, plays the reaction clip once
// and stops the agent meanwhile.

#include <limits>

#include "creatures/creature/CreatureAiAction.h"

namespace tolvan {

class CreaturePlayReactionAiAction : public CreatureAiAction {
public:
    static constexpr float TurnSeconds = 0.15f;
    static constexpr const char* triggerClickReactionHash = "TriggerClickReaction";

    explicit CreaturePlayReactionAiAction(CreatureBehaviour& creature);

    void RunAction() override;
    bool IsDone() const override;

private:
    void TurnTowards(engine::Vector3 lookPoint);

    HasClickReactionOptionsData clickReactionOptions;
    float timeOut = std::numeric_limits<float>::infinity();
    bool actionStarted = false;
};

}  // namespace tolvan
