#pragma once

// Runs a callback on the next frame, for code that is not a component itself.

#include <functional>

#include "engine/scene/Component.h"

namespace tolvan {

class ScriptingUtils {
public:
    // Only hosts the waiting routine of InvokeNextFrame.
    class DelayHost : public engine::Component {};

    // Creates a root object "CoroutineShell" with a DelayHost whose routine waits one
    // frame, runs the action if it is set, then destroys the shell. Each call makes its
    // own shell.
    static void InvokeNextFrame(std::function<void()> action);
};

}  // namespace tolvan
