#pragma once

// The settings window's button that links the account to the iOS game services. This client
// offers no such sign-in, so the button hides itself; a failed sign-in explains itself in a
// popup.

#include "net/login/AuthProvider.h"
#include "ui/settings/AccountConnectButton.h"

namespace tolvan {

class AppleGameCenterButton : public AccountConnectButton {
public:
    // Registers "Tolvan.AppleGameCenterButton" (once).
    static void RegisterType();

    void Awake() override;

protected:
    Texts ButtonTexts() const override;
    AuthProvider Provider() const override { return AuthProvider::gamecenter; }
    bool IsServiceConnected() const override;
    void Disconnect() override;
    void SignIn() override;
    void OnSignInFailed() override;
};

}  // namespace tolvan
