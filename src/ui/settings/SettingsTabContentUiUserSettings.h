#pragma once

// The user-settings tab: help and support, the own player id, the voucher popup and the
// account-link buttons.

#include "engine/scene/Handle.h"
#include "ui/settings/SettingsTabContentUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class AppleGameCenterButton;
class FacebookConnectButton;
class GooglePlayGamesButton;

class SettingsTabContentUiUserSettings : public SettingsTabContentUi {
public:
    engine::Handle<TolvanText> playerIdText;
    engine::Handle<TolvanButton> helpAndSupportButton;
    engine::Handle<FacebookConnectButton> facebookButton;
    engine::Handle<AppleGameCenterButton> appleGameCenterButton;
    engine::Handle<GooglePlayGamesButton> googlePlayGamesButton;
    engine::Handle<TolvanButton> voucherButton;

    // Registers "Tolvan.SettingsTabContentUiUserSettings" (once).
    static void RegisterType();

    void Setup() override;
    void OnOpenTab() override;
};

}  // namespace tolvan
