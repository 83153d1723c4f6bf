#pragma once

// The game-services sign-in, the provider of the last sign-in (kept in the preferences
// under "tolvan.socialplatform" by member name), and the player's choice when a sign-in
// is already linked to another account. One instance on the registry.

#include <functional>
#include <optional>
#include <string>

#include "net/login/AccountSelection.h"
#include "net/login/AuthProvider.h"

namespace tolvan::protocol {
class AccountAlreadyLinkedResponseModule;
}

namespace tolvan {

class SocialPlatformConnect {
public:
    // The code is the server authorization code, nullopt when the sign-in failed.
    using AuthCodeCallback = std::function<void(std::optional<std::string> code)>;

    SocialPlatformConnect() = default;

    AuthProvider LastAuthentificatedPlatform = AuthProvider::guest;

    // The member name stored under the key; anything else (also another letter case) is
    // guest, with a log line.
    void LoadAuthenticationPreference();
    // Stores the member name and saves the preferences at once.
    void SetAuthenticationPlatform(AuthProvider provider);

    bool IsAuthenticated() const;
    // Signs in with the game services and hands over a fresh authorization code (never
    // logged), or nullopt.
    void Login(AuthCodeCallback callback);

    void SelectAccount(const protocol::AccountAlreadyLinkedResponseModule& data, AccountSelection selection);
    // Moves the link to this account: AddAuthProviderRequestModule with transaction id 2.
    void SelectThisAccount(AuthProvider provider, const std::string& token, long long otherPlayerId);
    // Switches to the other account: stores the provider and reconnects 2 s later.
    void SelectOtherAccount(AuthProvider provider);

    // The text's UTF-8 bytes in standard Base64.
    static std::string Base64Encode(const std::string& text);

    // "guest", "sas", ... ; nullopt for any other text (letter case counts).
    static std::optional<AuthProvider> ParseProvider(const std::string& name);

private:
    void RequestAuthCode(const AuthCodeCallback& callback);
};

}  // namespace tolvan
