#pragma once

// What following and fleeing share: the creature's farmer list (kept up to date by the
// creature), the 0.1 s re-aim rate and the start that sets the chase speed.

#include <memory>
#include <vector>

#include "creatures/creature/CreatureAiAction.h"
#include "creatures/creature/FarmerDistance.h"

namespace tolvan {

class FarmerView;

class CreatureChaseAiAction : public CreatureAiAction {
public:
    static constexpr float UPDATE_RATE = 0.1f;

    explicit CreatureChaseAiAction(CreatureBehaviour& creature);

    void Cancel() override { CancelAndStopAgent(); }

protected:
    // A configured but missing clip ends the action at once with the warning (prefix + the
    // animator's object name); otherwise the speed is remembered and set. True when started.
    bool StartChase(bool needsClip, const engine::AnimationClipRef& clip, const char* missingClipWarning,
                    const OptionalFloat& custom);
    // No farmer is closer than `distance`, by the creature's list brought up to date.
    bool NoFarmerWithin(float distance) const;
    // The nearest farmer; none (with the error, and the action done) when it is gone.
    const FarmerView* NearestFarmerOrEnd();

    std::shared_ptr<std::vector<FarmerDistance>> farmerDistancesSorted;
    float timeNextUpdate = 0.0f;
};

}  // namespace tolvan
