#pragma once

// The base of the buttons of the settings window that link the account to a sign-in
// service. Each shows whether its service is connected; a tap while not connected signs in
// and hands the resulting token to the server as a further login of this account. Taps are
// blocked from the start of a sign-in until it answers.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "net/login/AuthProvider.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class AccountConnectButton : public engine::Component {
public:
    engine::SpriteRef connectedSprite;
    engine::SpriteRef notConnectedSprite;
    engine::Handle<TolvanButton> Button;
    engine::Color colorConnected;
    engine::Color colorDisconnected;

    // Registers "Tolvan.AccountConnectButton" (once).
    static void RegisterType();

    void Awake() override;
    void OnShow() { UpdateButtonState(IsServiceConnected()); }
    void UpdateButtonState(bool loggedIn);
    void OnClick();

protected:
    struct Texts {
        std::string_view connectedKey;
        std::string_view notConnectedKey;
        std::string_view sendingLine;
    };
    virtual Texts ButtonTexts() const = 0;
    virtual AuthProvider Provider() const = 0;
    virtual long long PreviouslyLinkedEntityId() const { return -1; }
    virtual bool IsServiceConnected() const = 0;
    // Called when tapped while connected.
    virtual void Disconnect() = 0;
    // Starts the sign-in; `OnSignedIn` gets the token once it answers (nullopt: failed).
    virtual void SignIn() = 0;
    virtual void OnSignInFailed() {}
    void OnSignedIn(const std::optional<std::string>& token);
};

}  // namespace tolvan
