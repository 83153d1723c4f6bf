#pragma once

#include "engine/time/Time.h"

namespace tolvan {

// One count-up step of an animated counter: the increase and the real time it began.
struct CounterPackage {
    explicit CounterPackage(int changeAmount)
        : ChangeAmount(changeAmount), Time(engine::Time::realtimeSinceStartup()) {}
    CounterPackage(int changeAmount, float time) : ChangeAmount(changeAmount), Time(time) {}

    int ChangeAmount = 0;
    float Time = 0.0f;
};

}  // namespace tolvan
