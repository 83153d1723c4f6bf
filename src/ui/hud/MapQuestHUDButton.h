#pragma once

// The head-up display's map-quest button. The corner menus sort it and the HUD fades it; its tap
// runs the hook that the feature owning the window connects.

#include <functional>

#include "ui/hud/TapHudButton.h"

namespace tolvan {

class MapQuestHUDButton : public TapHudButton {
public:
    // Opens the level info panel of the location's map quest, or closes it when shown.
    static inline std::function<void()> ToggleLevelInfoPanel;

protected:
    void OnTap() override;
};

}  // namespace tolvan
