#pragma once

// The communication panel of places where players meet: the emotes the player has unlocked
// on one half, the other players of the scene, one at a time, on the other. One instance,
// kept by the window manager; opened from the head-up display or by a tap on another avatar.
// While it is open the left corner menus of the head-up display step aside.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class FarmerView;
class PlayerCommunicationUiEmotesPanel;
class PlayerCommunicationUiPlayersPanel;

class PlayerCommunicationUi : public BaseUiElement {
public:
    engine::Handle<PlayerCommunicationUiPlayersPanel> playersPanel;
    engine::Handle<PlayerCommunicationUiEmotesPanel> emotesPanel;

    // Registers "Tolvan.PlayerCommunicationUi" and its panels (once).
    static void RegisterType();

    // Shows that player (none: the one shown before, or that nobody else is here) and opens.
    void SetupAndOpen(const FarmerView* farmerView);
    void Open() override;
    void Close() override;

protected:
    void OnCreate() override;
};

}  // namespace tolvan
