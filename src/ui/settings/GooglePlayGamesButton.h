#pragma once

// The settings window's button that links the account to the Android game services:
// connected while the platform has signed the player in.

#include "net/login/AuthProvider.h"
#include "ui/settings/AccountConnectButton.h"

namespace tolvan {

class GooglePlayGamesButton : public AccountConnectButton {
public:
    // Registers "Tolvan.GooglePlayGamesButton" (once).
    static void RegisterType();

    void Awake() override;

protected:
    Texts ButtonTexts() const override;
    AuthProvider Provider() const override { return AuthProvider::googleplaygames; }
    bool IsServiceConnected() const override;
    void Disconnect() override;
    void SignIn() override;
};

}  // namespace tolvan
