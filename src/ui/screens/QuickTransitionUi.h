#pragma once

// A short full-screen cover for a room change: the caller's action runs while the screen is
// covered, then the cover goes away again. Reused for every transition.

#include <functional>

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class QuickTransitionUi : public BaseUi {
public:
    std::function<void()> onExecute;

    // Registers "Tolvan.QuickTransitionUi" (once), with its animation events.
    static void RegisterType();

    void TriggerTransition(std::function<void()> action);
    // Animation events; the end event keeps the name its key frame calls.
    void OnShowAnimationFinished();
    void OnTransitionFinsihed();
};

}  // namespace tolvan
