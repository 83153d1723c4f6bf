#pragma once

// The delayed actions of the current window manager.

#include "core/IDelayedActions.h"

namespace tolvan {

class WindowManagerDelayedActions final : public IDelayedActions {
public:
    bool IsRunning() const override;
    void AfterFrames(std::function<void()> action, int frames, bool removeOnSceneChange) override;
    void AfterSeconds(std::function<void()> action, float seconds, bool removeOnSceneChange) override;
};

}  // namespace tolvan
