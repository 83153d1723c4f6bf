#pragma once

// The head-up display's button of the player communication: a tap opens the communication
// panel on the nearest other player. The panel belongs to the social feature, which connects
// PanelOpener when it registers.

#include <functional>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class FarmerView;

class PlayerCommunicationUiHudButton : public BaseUi {
public:
    // Opens the panel on that farmer, or on the nearest other player without one.
    static inline std::function<void(FarmerView* farmer, bool isPlayerClicked)> PanelOpener;

    engine::Handle<TolvanButton> button;

    // Registers "Tolvan.PlayerCommunicationUiHudButton" (once).
    static void RegisterType();

    void OpenPlayerCommunicationUi(FarmerView* farmer, bool isPlayerClicked);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnButton() { OpenPlayerCommunicationUi(nullptr, false); }
};

}  // namespace tolvan
