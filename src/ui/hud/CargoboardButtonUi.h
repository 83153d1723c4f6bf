#pragma once

// The head-up display's cargo-board button. The corner menus sort it and the HUD fades it; its tap
// runs the hook that the feature owning the window connects.

#include <functional>

#include "ui/hud/TapHudButton.h"

namespace tolvan {

class CargoboardButtonUi : public TapHudButton {
public:
    // Opens the cargo window of the player's own board.
    static inline std::function<void()> OpenCargoboard;

protected:
    void OnTap() override;
};

}  // namespace tolvan
