#pragma once

// The head-up display's daily-quests button. The corner menus sort it and the HUD fades it; its tap
// runs the hook that the feature owning the window connects.

#include <functional>

#include "ui/hud/TapHudButton.h"

namespace tolvan {

class DailyQuestsHudButton : public TapHudButton {
public:
    // Opens the daily quests popup directly, not queued.
    static inline std::function<void()> OpenDailyQuests;

protected:
    void OnTap() override;
};

}  // namespace tolvan
