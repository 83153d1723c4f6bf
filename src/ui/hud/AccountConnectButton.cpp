/*
 * Runs the buttons that link the player's account to an outside sign-in service. The base class
 * owns the flow: a click either disconnects or starts the subclass's sign-in, whose answer comes
 * back later through OnSignedIn, which updates the button and sends the token to the server. The
 * subclasses supply the texts, the connection check and the service calls. Facebook talks to its
 * own SDK, while the two game-service buttons share Game::SocialPlatform.
 */
#include "ui/hud/AccountConnectButton.h"

#include <exception>

#include "core/Game.h"
#include "core/LocalizableString.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "net/FacebookConnect.h"
#include "net/SocialPlatformConnect.h"
#include "platform/SocialNetworkSdk.h"
#include "protocol/AddAuthProviderRequestModule.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

// Registers a service's button with AccountConnectButton as its base and no fields of its own. The
// template keyword before Base is required because the builder's type depends on T; without it the
// angle bracket would be read as a comparison.
template <typename T>
void RegisterButton(const char* name) {
    engine::TypeRegistry::Register<T>(name).template Base<AccountConnectButton>();
}

}  // namespace

void AccountConnectButton::RegisterType() {
    static const bool registered = [] {
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<AccountConnectButton>("Tolvan.AccountConnectButton")
            .FieldWith("connectedSprite", engine::SpriteFieldReader(&AccountConnectButton::connectedSprite))
            .FieldWith("notConnectedSprite", engine::SpriteFieldReader(&AccountConnectButton::notConnectedSprite))
            .Field("Button", &AccountConnectButton::Button)
            .Field("colorConnected", &AccountConnectButton::colorConnected)
            .Field("colorDisconnected", &AccountConnectButton::colorDisconnected);
        // The base class is registered just above, before the three buttons that name it.
        RegisterButton<FacebookConnectButton>("Tolvan.FacebookConnectButton");
        RegisterButton<GooglePlayGamesButton>("Tolvan.GooglePlayGamesButton");
        RegisterButton<AppleGameCenterButton>("Tolvan.AppleGameCenterButton");
        return true;
    }();
    (void)registered;
}

void AccountConnectButton::Awake() {
    if (Button) {
        // The listener holds a handle instead of a bare pointer, so a click that arrives after the
        // component is gone does nothing.
        Button->AddListener([self = engine::Handle<AccountConnectButton>(this)] {
            if (AccountConnectButton* button = self.Get()) button->OnClick();
        });
    }
}

// Shows one of two looks: sprite, text and text colour switch together. A button without an image
// as its target graphic, or without a text, still gets the other part.
void AccountConnectButton::UpdateButtonState(bool loggedIn) {
    TolvanButton* button = Button.Get();
    if (button == nullptr) return;
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.Get()))
        image->SetSprite(loggedIn ? connectedSprite : notConnectedSprite);
    if (TolvanText* text = button->TextComponent.Get()) {
        const Texts texts = ButtonTexts();
        text->SetLocalizedText(loggedIn ? texts.connectedKey : texts.notConnectedKey);
        text->SetColor(loggedIn ? colorConnected : colorDisconnected);
    }
}

void AccountConnectButton::OnClick() {
    if (IsServiceConnected()) {
        Disconnect();
        return;
    }
    // Blocks a second click while the sign-in is running. OnSignedIn is what enables the button
    // again, so a SignIn implementation has to end there on failure too.
    if (Button) Button->SetInteractable(false);
    SignIn();
}

void AccountConnectButton::OnSignedIn(const std::optional<std::string>& token) {
    // A token that is present but empty counts as a failed sign-in, the same as no token.
    const bool success = token.has_value() && !token->empty();
    if (Button) Button->SetInteractable(true);
    // The look follows the sign-in result and is set before the token is sent; a failed send is
    // logged and leaves the look as it is.
    UpdateButtonState(success);
    if (!success) {
        OnSignInFailed();
        return;
    }
    // The token itself never reaches the log.
    engine::Debug::Log(std::string(ButtonTexts().sendingLine));
    try {
        // The provider is converted by number, so the client's and the protocol's AuthProvider
        // enums must give the same service the same value.
        if (!ModuleSender::SendToServer(protocol::AddAuthProviderRequestModule(
                1, static_cast<protocol::AuthProvider>(static_cast<int>(Provider())), *token,
                PreviouslyLinkedEntityId()))) {
            engine::Debug::LogError("Cannot link the account: not connected");
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Sending the account link failed: ") + e.what());
    }
}

// ---- The social network ----

AccountConnectButton::Texts FacebookConnectButton::ButtonTexts() const {
    return {"facebook.connected", "facebook.not_connected", "Adding facebook as auth provider with token"};
}

bool FacebookConnectButton::IsServiceConnected() const { return platform::SocialNetworkSdk::Current().IsLoggedIn(); }

// Logs out of the SDK first, then puts the social platform back to guest. The look is reset here
// because a logout does not pass through OnSignedIn.
void FacebookConnectButton::Disconnect() {
    platform::SocialNetworkSdk::Current().LogOut();
    Game::SocialPlatform().SetAuthenticationPlatform(AuthProvider::guest);
    engine::Debug::Log("Logged out from facebook account");
    UpdateButtonState(false);
}

void FacebookConnectButton::SignIn() {
    engine::Debug::Log("Requesting facebook login...");
    // The login may finish after the button has been destroyed; the handle is then empty and the
    // result is dropped.
    Game::Facebook().Login([self = engine::Handle<FacebookConnectButton>(this)](bool loggedIn) {
        FacebookConnectButton* button = self.Get();
        if (button == nullptr) return;
        engine::Debug::Log(std::string("Facebook login success: ") + (loggedIn ? "True" : "False"));
        std::optional<std::string> token;
        if (loggedIn) {
            // A login that succeeds without a current access token leaves the token unset, and
            // OnSignedIn then treats it as a failure.
            if (const auto current = platform::SocialNetworkSdk::Current().CurrentAccessToken())
                token = current->TokenString;
        }
        button->OnSignedIn(loggedIn ? token : std::nullopt);
    });
}

// ---- The game services ----

void GooglePlayGamesButton::Awake() {
    // The base Awake has to run as well, since it attaches the click listener.
    AccountConnectButton::Awake();
    gameObject()->SetActive(true);
}

AccountConnectButton::Texts GooglePlayGamesButton::ButtonTexts() const {
    return {"googleplaygames.connected", "googleplaygames.not_connected",
            "Sending Auth Code from Google Play Games to server"};
}

bool GooglePlayGamesButton::IsServiceConnected() const { return Game::SocialPlatform().IsAuthenticated(); }

void GooglePlayGamesButton::Disconnect() {
    engine::Debug::LogError("Disconnecting from Google Play Games not implemented yet");
}

void GooglePlayGamesButton::SignIn() {
    // The code is passed on unchecked, because OnSignedIn sorts out a missing or empty one.
    Game::SocialPlatform().Login([self = engine::Handle<GooglePlayGamesButton>(this)](std::optional<std::string> code) {
        if (GooglePlayGamesButton* button = self.Get()) button->OnSignedIn(code);
    });
}

void AppleGameCenterButton::Awake() {
    AccountConnectButton::Awake();
    // This client offers no Game Center sign-in.
    gameObject()->SetActive(false);
}

AccountConnectButton::Texts AppleGameCenterButton::ButtonTexts() const {
    return {"applegamecenter.connected", "applegamecenter.not_connected",
            "Sending auth token from Apple GameCenter to server"};
}

bool AppleGameCenterButton::IsServiceConnected() const { return Game::SocialPlatform().IsAuthenticated(); }

void AppleGameCenterButton::Disconnect() {
    engine::Debug::LogError("Disconnecting from Apple GameCenter not implemented yet");
}

void AppleGameCenterButton::SignIn() {
    Game::SocialPlatform().Login([self = engine::Handle<AppleGameCenterButton>(this)](std::optional<std::string> code) {
        if (AppleGameCenterButton* button = self.Get()) button->OnSignedIn(code);
    });
}

// Called from OnSignedIn after the button is enabled and shows the disconnected look, so the
// player can try again once the popup is closed. Without a window manager the failure stays
// silent.
void AppleGameCenterButton::OnSignInFailed() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->OpenElement<NotificationPopup>([](NotificationPopup& popup) {
        popup.Setup("popup.notification.gamecenter.header", "popup.notification.gamecenter.message");
        popup.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "buttons.ok");
    });
}

}  // namespace tolvan
