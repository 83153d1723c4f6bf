/*
 * Supplies the Google Play Games side of an account connect button. The connected check and the
 * sign-in both use Game::SocialPlatform(), and the resulting code goes to the base class through
 * OnSignedIn.
 */
#include "ui/settings/GooglePlayGamesButton.h"

#include <optional>
#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/login/SocialPlatformConnect.h"

namespace tolvan {

void GooglePlayGamesButton::RegisterType() {
    static const bool registered = [] {
        AccountConnectButton::RegisterType();
        engine::TypeRegistry::Register<GooglePlayGamesButton>("Tolvan.GooglePlayGamesButton")
            .Base<AccountConnectButton>();
        return true;
    }();
    (void)registered;
}

void GooglePlayGamesButton::Awake() {
    AccountConnectButton::Awake();
    // Runs after the base class's Awake, so the button ends up active whatever state that call
    // left it in.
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
    // Captures a handle, not the raw this pointer, so an answer that arrives after the button is
    // destroyed is dropped. An empty optional is forwarded like a real code.
    Game::SocialPlatform().Login([self = engine::Handle<GooglePlayGamesButton>(this)](std::optional<std::string> code) {
        if (GooglePlayGamesButton* button = self.Get()) button->OnSignedIn(code);
    });
}

}  // namespace tolvan
