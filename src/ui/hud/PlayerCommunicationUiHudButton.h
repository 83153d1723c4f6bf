#pragma once

// The head-up display's button of the player communication: a tap opens the communication
// panel on the nearest other player. The panel belongs to the social feature, which connects
// PanelOpener when it registers. Its badge shows while the player owns an emote not seen yet.

#include <functional>

#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

class FarmerView;
class NotificationBadge;

class PlayerCommunicationUiHudButton : public TapHudButton {
public:
    // Opens the panel on that farmer (none: the player is alone).
    static inline std::function<void(FarmerView* farmer, bool isPlayerClicked)> PanelOpener;

    engine::Handle<NotificationBadge> badge;

    // Registers "Tolvan.PlayerCommunicationUiHudButton" (once).
    static void RegisterType();

    // Without a farmer, on the other player nearest to the own farmer.
    void OpenPlayerCommunicationUi(FarmerView* farmer, bool isPlayerClicked);
    void UpdateNotificationBadge();
    // Some unlocked emote is not seen yet.
    static bool HasUnseenEmote();
    static FarmerView* NearestOtherPlayer();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnTap() override { OpenPlayerCommunicationUi(nullptr, false); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnInventoryUnlockUpdated();
};

}  // namespace tolvan
