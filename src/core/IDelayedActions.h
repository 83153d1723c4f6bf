#pragma once

// The window manager's delayed actions for the code below it (asset downloads, the scene's
// navigation mesh): they run on its update, so they exist only while a window manager does.
// The client implements it on the current window manager (client/WindowManagerDelayedActions)
// and installs it at start-up (client/InstallPorts).

#include <functional>
#include <utility>

#include "core/Port.h"

namespace tolvan {

class IDelayedActions : public Port<IDelayedActions> {
public:
    static constexpr const char* PortName = "IDelayedActions";

    virtual ~IDelayedActions() = default;

    // A window manager is there to run delayed actions; without one the calls below drop
    // their action, so a caller that must not lose it runs it itself.
    virtual bool IsRunning() const = 0;
    // Runs `action` after `frames` frames; `removeOnSceneChange` drops it when the scene
    // changes first.
    virtual void AfterFrames(std::function<void()> action, int frames, bool removeOnSceneChange) = 0;
    // Runs `action` after `seconds` of real time.
    virtual void AfterSeconds(std::function<void()> action, float seconds, bool removeOnSceneChange) = 0;

    // After `frames` frames when a window manager runs delayed actions, else at once (and
    // logged for `user` when no implementation is installed).
    static void AfterFramesOrNow(const char* user, std::function<void()> action, int frames, bool removeOnSceneChange) {
        IDelayedActions* delayed = Reach(user);
        if (delayed != nullptr && delayed->IsRunning()) {
            delayed->AfterFrames(std::move(action), frames, removeOnSceneChange);
        } else {
            action();
        }
    }
};

}  // namespace tolvan
