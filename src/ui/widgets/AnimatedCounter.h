#pragma once

// Counts a shown number up in steps that run in parallel, each from its own start time;
// small steps count linearly, larger ones with an ease-out.

#include <list>

#include "core/events/LocalEvent.h"
#include "ui/widgets/CounterPackage.h"

namespace tolvan {

class AnimatedCounter {
public:
    AnimatedCounter(float animationDuration, int useLinearBelowAmount)
        : animationDuration(animationDuration), useLinearBelowAmount(useLinearBelowAmount) {}

    // Base and current value become the value; every step is dropped.
    void ResetCounter(int resetValue);
    void AddPackage(CounterPackage package) { currentPackages.push_back(package); }
    // Advances by the real time since start-up.
    void Update();

    int CurrentValue = 0;
    bool ValueChangedSinceLastUpdate = true;
    // When the last running step has finished.
    LocalEvent<> OnCounterFinished;

private:
    std::list<CounterPackage> currentPackages;
    float animationDuration;
    int useLinearBelowAmount;
    int baseValue = 0;
};

}  // namespace tolvan
