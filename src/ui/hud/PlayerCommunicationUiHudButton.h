#pragma once

// The head-up display's button of the player communication: a tap opens the communication
// panel on the nearest other player. The panel belongs to the social feature, which connects
// PanelOpener when it registers.

#include <functional>

#include "ui/hud/TapHudButton.h"

namespace tolvan {

class FarmerView;

class PlayerCommunicationUiHudButton : public TapHudButton {
public:
    // Opens the panel on that farmer, or on the nearest other player without one.
    static inline std::function<void(FarmerView* farmer, bool isPlayerClicked)> PanelOpener;

    // Registers "Tolvan.PlayerCommunicationUiHudButton" (once).
    static void RegisterType();

    void OpenPlayerCommunicationUi(FarmerView* farmer, bool isPlayerClicked);

protected:
    void OnTap() override { OpenPlayerCommunicationUi(nullptr, false); }
};

}  // namespace tolvan
