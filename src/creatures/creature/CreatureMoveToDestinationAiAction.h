#pragma once

// A forced walk to a destination: arrives within 0.25 units (or when stuck), calls the
// request's reached callback, and either finishes or idles there. The request's distance
// trigger fires once, the first tick the remaining path is shorter than its distance.

#include <memory>

#include "creatures/creature/CreatureAiAction.h"
#include "creatures/creature/CreatureMoveToInfo.h"
#include "creatures/creature/StuckWatch.h"

namespace tolvan {

class CreatureMoveToDestinationAiAction : public CreatureAiAction {
public:
    static constexpr const char* triggerRoamHash = "TriggerRoam";
    static constexpr float DestinationReachedDistanceSquared = 0.0625f;

    CreatureMoveToDestinationAiAction(CreatureBehaviour& creature, std::shared_ptr<CreatureMoveToInfo> moveToInfo);

    void RunAction() override;
    void Tick() override;
    void Cancel() override { CancelAndStopAgent(); }

private:
    void ApplySpeed();
    void PlayWalkClip();

    std::shared_ptr<CreatureMoveToInfo> moveToInfo;
    const char* phRoamAnimString;
    RoamOptionsData roamOptions;
    bool destinationReached = false;
    bool distanceTriggerFired = false;
    StuckWatch stuckWatch;
};

}  // namespace tolvan
