#pragma once

// Roams: walks to a random reachable point around an origin, or back towards the origin when
// the creature has strayed beyond its allowed distance. Ends on arrival or when stuck.

#include "creatures/creature/CreatureAiAction.h"
#include "creatures/creature/CreatureAiOptions.h"
#include "creatures/creature/StuckWatch.h"

namespace tolvan {

class CreatureRoamingAiAction : public CreatureAiAction {
public:
    static constexpr const char* triggerRoamHash = "TriggerRoam";
    static constexpr int MaxRandomWalkDestinationTries = 10;
    // The physics layer animals never stop on.
    static constexpr int AnimalRepellentLayer = 15;

    CreatureRoamingAiAction(CreatureBehaviour& creature, const engine::Vector3& roamingOrigin);

    void RunAction() override;
    void Tick() override;
    bool IsDone() const override;
    void Cancel() override { CancelAndStopAgent(); }

private:
    bool TryWayHome();
    bool AcceptsTarget(const engine::Vector3& from, const engine::Vector3& target) const;
    void WalkTo(const engine::Vector3& target);

    engine::Vector3 roamingOrigin;
    const char* phRoamAnimString;
    RoamOptionsData roamOptions;
    bool hasStartedWalking = false;
    StuckWatch stuckWatch;
    bool stuckReported = false;
};

}  // namespace tolvan
