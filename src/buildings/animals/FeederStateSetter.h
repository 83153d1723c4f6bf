#pragma once

// The grain level of an animal building's feeder: it sinks from full to low while the
// animals' slots cool down and is hidden while none does.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace tolvan {

class FeederStateSetter : public engine::Component {
public:
    float feederMaxHeight = 0.22f;
    float feederLowHeight = 0.09f;
    engine::Handle<engine::GameObject> grainPlane;

    // `finishTime` is in real seconds since start-up.
    void StartProduction(float productionDuration, float finishTime);
    void FinishProduction();

    // The plane's height with `remaining` seconds of `productionDuration` left: never above
    // full or below low, and low for a duration that is not positive.
    float HeightFor(float remaining, float productionDuration) const;


private:
    engine::Routine Drain(float productionDuration, float finishTime);
    void SetPlaneHeight(float height);

    engine::RoutineHandle drainRoutine;
};

}  // namespace tolvan
