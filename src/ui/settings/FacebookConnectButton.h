#pragma once

// The settings window's button that links the account to the social network: connected
// while the network's SDK has a signed-in user; a tap then signs out.

#include "net/login/AuthProvider.h"
#include "ui/settings/AccountConnectButton.h"

namespace tolvan {

class FacebookConnectButton : public AccountConnectButton {
public:
    // Registers "Tolvan.FacebookConnectButton" (once).
    static void RegisterType();

protected:
    Texts ButtonTexts() const override;
    AuthProvider Provider() const override { return AuthProvider::facebook; }
    long long PreviouslyLinkedEntityId() const override { return 0; }
    bool IsServiceConnected() const override;
    void Disconnect() override;
    void SignIn() override;
};

}  // namespace tolvan
