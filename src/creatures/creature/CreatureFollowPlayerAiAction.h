#pragma once

// Follows the nearest farmer at a distance, on the creature's own side of the farmer,
// re-aiming at most every 0.1 s.

#include "creatures/creature/CreatureChaseAiAction.h"

namespace tolvan {

class CreatureFollowPlayerAiAction : public CreatureChaseAiAction {
public:
    static constexpr const char* triggerRoamHash = "TriggerFollow";
    explicit CreatureFollowPlayerAiAction(CreatureBehaviour& creature);

    void RunAction() override;
    void Tick() override;
    bool IsDone() const override;

private:
    FollowOptionsData followOptions;
    bool hasStartedFollowing = false;
    bool hasStartedWalkAnim = false;
};

}  // namespace tolvan
