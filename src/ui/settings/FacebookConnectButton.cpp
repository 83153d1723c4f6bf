/*
 * Links the account through the social network's SDK. SignIn starts the login, fetches the access
 * token from the SDK once the login has answered and hands it to the base class through
 * OnSignedIn. The connected state is read from the SDK itself, not from Game::SocialPlatform(),
 * which Disconnect has to set back separately.
 */
#include "ui/settings/FacebookConnectButton.h"

#include <optional>
#include <string>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/login/FacebookConnect.h"
#include "net/login/SocialPlatformConnect.h"
#include "platform/SocialNetworkSdk.h"

namespace tolvan {

void FacebookConnectButton::RegisterType() {
    static const bool registered = [] {
        AccountConnectButton::RegisterType();
        engine::TypeRegistry::Register<FacebookConnectButton>("Tolvan.FacebookConnectButton")
            .Base<AccountConnectButton>();
        return true;
    }();
    (void)registered;
}

AccountConnectButton::Texts FacebookConnectButton::ButtonTexts() const {
    return {"facebook.connected", "facebook.not_connected", "Adding facebook as auth provider with token"};
}

bool FacebookConnectButton::IsServiceConnected() const { return platform::SocialNetworkSdk::Current().IsLoggedIn(); }

void FacebookConnectButton::Disconnect() {
    platform::SocialNetworkSdk::Current().LogOut();
    // Logging out of the SDK does not touch the game's own record of the platform in use, so that
    // is set to guest here.
    Game::SocialPlatform().SetAuthenticationPlatform(AuthProvider::guest);
    engine::Debug::Log("Logged out from facebook account");
    // Passes the new state in directly, so the button shows as not connected without another
    // query.
    UpdateButtonState(false);
}

void FacebookConnectButton::SignIn() {
    engine::Debug::Log("Requesting facebook login...");
    Game::Facebook().Login([self = engine::Handle<FacebookConnectButton>(this)](bool loggedIn) {
        FacebookConnectButton* button = self.Get();
        // The login can outlast the button; the handle then yields null and the answer is ignored.
        if (button == nullptr) return;
        engine::Debug::Log(std::string("Facebook login success: ") + (loggedIn ? "True" : "False"));
        std::optional<std::string> token;
        if (loggedIn) {
            // A successful login may still have no current token. The optional then stays empty,
            // so OnSignedIn gets the same nullopt as after a failed login.
            if (const auto current = platform::SocialNetworkSdk::Current().CurrentAccessToken())
                token = current->TokenString;
        }
        button->OnSignedIn(loggedIn ? token : std::nullopt);
    });
}

}  // namespace tolvan
