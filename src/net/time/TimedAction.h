#pragma once

#include <functional>

namespace tolvan {

// A callback due at a point of real time (seconds since the application started).
struct TimedAction {
    std::function<void()> Action;
    float ExecutionTime = 0.0f;
};

}  // namespace tolvan
