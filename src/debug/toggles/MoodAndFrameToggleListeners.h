#pragma once

// Switches of the level-mood updates, the frame-rate cap and the whole user interface.

#include "debug/toggles/ToggleListener.h"

namespace tolvan {

// On stops the mood updates (on means stopped), off lets them run again.
class EnableLevelMoodControllerToggleListener : public ToggleListener {
public:
    static void RegisterType();
    void OnToggled(engine::Toggle& change) override;
};

// On restores the frame rate in force when the listener was made; off lifts the cap to 999.
class LockFPSToggleListener : public ToggleListener {
public:
    static void RegisterType();
    static constexpr int UncappedFrameRate = 999;

    int lockedFps = 0;

    void Awake() override;
    void OnToggled(engine::Toggle& change) override;
};

// Shows or hides the window manager's canvas, and with it every window.
class ShowUiToggleListener : public ToggleListener {
public:
    static void RegisterType();
    void OnToggled(engine::Toggle& change) override;
};

}  // namespace tolvan
