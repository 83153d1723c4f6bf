/*
 * Adds a settled base and the partial progress of the running steps into one shown integer on each
 * update. A step that has run its full duration is folded into the base and removed, and listeners
 * are told when that empties the list.
 */
#include "ui/widgets/AnimatedCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace tolvan {

void AnimatedCounter::ResetCounter(int resetValue) {
    baseValue = resetValue;
    CurrentValue = resetValue;
    currentPackages.clear();
}

void AnimatedCounter::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    int sum = baseValue;
    bool finished = false;
    for (auto step = currentPackages.begin(); step != currentPackages.end();) {
        const float elapsed = now - step->Time;
        if (elapsed >= animationDuration) {
            // Both take the amount because sum was copied from the base before the loop.
            baseValue += step->ChangeAmount;
            sum += step->ChangeAmount;
            step = currentPackages.erase(step);
            if (currentPackages.empty()) finished = true;
            continue;
        }
        float t = animationDuration > 0.0f ? elapsed / animationDuration : 1.0f;
        // An eased step of 100 at half time gives 1 - 2^-5 = 0.96875, shown as 97; a step equal to
        // the threshold stays linear.
        if (step->ChangeAmount > useLinearBelowAmount) t = 1.0f - std::pow(2.0f, -10.0f * t);
        sum += static_cast<int>(std::ceil(std::min(t, 1.0f) * static_cast<float>(step->ChangeAmount)));
        ++step;
    }
    ValueChangedSinceLastUpdate = sum != CurrentValue;
    CurrentValue = sum;
    // Posted last, so that a listener that destroys the bar finds the counter consistent.
    if (finished) OnCounterFinished.Post();
}

}  // namespace tolvan
