#pragma once

// The window manager's delayed actions. The entry handed back when one is added is the
// handle to remove it with before it runs.

#include <functional>

namespace tolvan {

struct TimeDelayedAction {
    std::function<void()> Action;
    // Seconds of real time since start-up, whatever the game's time scale.
    float ExecutionTime = 0.0f;
    bool RemoveOnSceneChange = false;
};

struct FrameDelayedAction {
    std::function<void()> Action;
    // The engine's frame count from which on the action is due.
    int ExecutionFrame = 0;
    bool RemoveOnSceneChange = false;
};

}  // namespace tolvan
