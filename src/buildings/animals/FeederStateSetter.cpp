/*
 * Moves a grain plane down frame by frame while production runs. StartProduction replaces the
 * running drain, and FinishProduction stops it and hides the plane.
 */
#include "buildings/animals/FeederStateSetter.h"

#include <algorithm>

#include "engine/math/Transform.h"
#include "engine/time/Time.h"

namespace tolvan {

// With the default heights, 30 of 60 seconds left give 0.5 * 0.13 + 0.09 = 0.155.
float FeederStateSetter::HeightFor(float remaining, float productionDuration) const {
    // Written as a negation so that a NaN duration also ends up here.
    if (!(productionDuration > 0.0f)) return feederLowHeight;
    const float share = std::clamp(remaining / productionDuration, 0.0f, 1.0f);
    return share * (feederMaxHeight - feederLowHeight) + feederLowHeight;
}

void FeederStateSetter::SetPlaneHeight(float height) {
    engine::GameObject* plane = grainPlane.Get();
    if (plane == nullptr) return;
    engine::Vector3 local = plane->transform()->localPosition();
    local.y = height;
    plane->transform()->SetLocalPosition(local);
}

void FeederStateSetter::StartProduction(float productionDuration, float finishTime) {
    // Two drains at once would both write the plane's height.
    if (drainRoutine) drainRoutine.Stop();
    drainRoutine = StartCoroutine(Drain(productionDuration, finishTime));
}

// When time runs out the plane stays visible at its last height until FinishProduction hides it.
engine::Routine FeederStateSetter::Drain(float productionDuration, float finishTime) {
    if (engine::GameObject* plane = grainPlane.Get()) plane->SetActive(true);
    while (engine::Time::realtimeSinceStartup() < finishTime) {
        SetPlaneHeight(HeightFor(finishTime - engine::Time::realtimeSinceStartup(), productionDuration));
        co_await engine::NextFrame{};
    }
}

void FeederStateSetter::FinishProduction() {
    if (drainRoutine) drainRoutine.Stop();
    if (engine::GameObject* plane = grainPlane.Get()) plane->SetActive(false);
}

}  // namespace tolvan
