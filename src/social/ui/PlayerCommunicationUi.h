#pragma once

// The communication panel of places where players meet: the emotes the player has unlocked
// on one half, the other players of the scene, one at a time, on the other. One instance,
// kept by the window manager; opened from the head-up display or by a tap on another avatar.

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class FarmerView;

class PlayerCommunicationUiEmotesPanel : public BaseUi {
public:
    engine::Handle<engine::Transform> emotesParent;

    static void RegisterType();
};

class PlayerCommunicationUiPlayersPanel : public BaseUi {
public:
    engine::Handle<engine::GameObject> playerDisplayPanel;
    engine::Handle<TolvanText> noPlayersLabel;
    engine::Handle<engine::Image> otherPlayerPortrait;
    engine::Handle<TolvanButton> addFriendButton;
    engine::Handle<TolvanText> cantAddPlayerLabel;
    engine::Handle<TolvanText> otherPlayerNameText;

    static void RegisterType();

    // Shows that player's name, or the no-players label without one.
    void SetPlayerDisplay(const FarmerView* farmer);
};

class PlayerCommunicationUi : public BaseUiElement {
public:
    engine::Handle<PlayerCommunicationUiPlayersPanel> playersPanel;
    engine::Handle<PlayerCommunicationUiEmotesPanel> emotesPanel;

    // Registers "Tolvan.PlayerCommunicationUi" and its panels (once).
    static void RegisterType();

    // Opens the panel on that player (none: the panel shows that nobody else is here).
    void SetupAndOpen(const FarmerView* farmerView);
};

}  // namespace tolvan
