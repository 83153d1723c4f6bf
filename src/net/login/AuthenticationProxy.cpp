/*
 * Chooses how the player signs in and ends by giving the login data to the success callback. A
 * preset bearer token wins; otherwise the platform used last decides, and the Facebook and
 * game-service routes fall back to a guest id when they get no token. These routes meet in
 * LoginToServerWithToken, while the bearer token goes directly to SendLoginToServer. Platform
 * answers come through callbacks that first check whether the proxy still exists.
 */
#include "net/login/AuthenticationProxy.h"

#include <optional>
#include <utility>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/CryptoRandom.h"
#include "engine/io/Preferences.h"
#include "engine/io/Uuid.h"
#include "net/login/FacebookConnect.h"
#include "net/login/SocialPlatformConnect.h"
#include "platform/AnalyticsSdk.h"
#include "platform/SocialNetworkSdk.h"

namespace tolvan {

namespace {
std::optional<WebGLLoginToken>& ParsedJsonToken() {
    static std::optional<WebGLLoginToken> token;
    return token;
}
const char* BoolText(bool value) { return value ? "true" : "false"; }
}  // namespace

std::string& AuthenticationProxy::authenticationToken() {
    static std::string token;
    return token;
}

// Token and parsed form are shared by all proxies and outlive them, so they are cleared together:
// with only the text cleared, GetLoginToken would go on returning the old parsed token.
void AuthenticationProxy::ResetStatics() {
    authenticationToken().clear();
    ParsedJsonToken().reset();
}

AuthenticationProxy::AuthenticationProxy(NetworkConfig networkConfig, LoginSuccess onLoginSuccess,
                                         LoginFailed onLoginFailed)
    : networkConfig(std::move(networkConfig)),
      onLoginSuccess(std::move(onLoginSuccess)),
      onLoginFailed(std::move(onLoginFailed)) {}

// Callbacks keep a weak pointer to alive, which expires when this object's members are destroyed;
// they test it before touching this.
AuthenticationProxy::~AuthenticationProxy() { *alive = false; }

void AuthenticationProxy::Login() {
    // Runs ahead of every route, so an id left in the preferences is moved even when the player
    // signs in by token or platform.
    MoveLegacyGuestId();
    // A configured token replaces the shared one. An empty setting leaves an earlier token in
    // force, and this login then uses that.
    if (!networkConfig.AuthenticationToken.empty()) authenticationToken() = networkConfig.AuthenticationToken;
    if (!authenticationToken().empty()) {
        SendLoginToServer(GameserverLoginData::CreateBearerData(authenticationToken()));
        return;
    }
    switch (Game::SocialPlatform().LastAuthentificatedPlatform) {
        case AuthProvider::facebook: SocialNetworkLogin(); return;
        case AuthProvider::gamecenter: GameServicesLogin(AuthProvider::gamecenter); return;
        case AuthProvider::googleplaygames: GameServicesLogin(AuthProvider::googleplaygames); return;
        // Takes guest, sas and any value not listed above.
        default: GuestLogin(); return;
    }
}

void AuthenticationProxy::SocialNetworkLogin() {
    engine::Debug::Log("Logging in with facebook...");
    platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
    std::weak_ptr<bool> weak = alive;
    if (sdk.IsLoggedIn()) {
        sdk.RefreshCurrentAccessToken([this, weak](std::optional<platform::SocialAccessToken> token) {
            if (weak.expired()) return;
            if (token && !token->TokenString.empty()) {
                engine::Debug::Log("Logged in with facebook user: " + token->UserId);
                LoginToServerWithToken(AuthProvider::facebook, token->TokenString);
            } else {
                engine::Debug::Log("Facebook: Was logged in but new access token is null. Using guest login instead!");
                GuestLogin();
            }
        });
        return;
    }
    engine::Debug::Log("Facebook: Not logged in anymore. Asking user to login again!");
    // The callback ignores the bool and asks the SDK for its state. If the player is logged in
    // now, the second pass through SocialNetworkLogin takes the refresh branch above and gets its
    // token there.
    Game::Facebook().Login([this, weak](bool) {
        if (weak.expired()) return;
        if (platform::SocialNetworkSdk::Current().IsLoggedIn()) {
            SocialNetworkLogin();
        } else {
            engine::Debug::Log("Facebook: New login was not successful!");
            GuestLogin();
        }
    });
}

// Both services share this path; type selects the log text and the provider that accompanies the
// code. A missing code and an empty one both lead to the guest login.
void AuthenticationProxy::GameServicesLogin(AuthProvider type) {
    const bool gameCenter = type == AuthProvider::gamecenter;
    engine::Debug::Log(gameCenter ? "Logging in with apple gamecenter user..."
                                  : "Logging in with Google Play Games user...");
    std::weak_ptr<bool> weak = alive;
    Game::SocialPlatform().Login([this, weak, type, gameCenter](std::optional<std::string> code) {
        if (weak.expired()) return;
        if (code && !code->empty()) {
            LoginToServerWithToken(type, *code);
            return;
        }
        engine::Debug::Log(gameCenter ? "Auth token not received from apple gamecenter. Using guest login instead!"
                                      : "Auth code not received from Google Play Games. Using guest login instead!");
        GuestLogin();
    });
}

void AuthenticationProxy::GuestLogin() {
    // AlwaysNewAccount also overrides StaticDeviceId. Its id is not stored, so an id already in
    // the store stays untouched and is used again once the setting is off.
    const std::string guestId = networkConfig.AlwaysNewAccount ? GenerateGuestToken() : GetGeneratedGuestToken();
    engine::Debug::Log(std::string("Starting guest login (forceNewAccount set to ") +
                       BoolText(networkConfig.AlwaysNewAccount) + ")");
    LoginToServerWithToken(AuthProvider::guest, guestId);
}

// Tries the sources in a fixed order: the configured id, the credential store, the old preferences
// entry, then a new id that is written to the store. The configured id is returned as it is and
// not saved.
std::string AuthenticationProxy::GetGeneratedGuestToken() {
    if (!networkConfig.StaticDeviceId.empty()) {
        engine::Debug::Log("Using static deviceId as guest token");
        return networkConfig.StaticDeviceId;
    }
    // After Login has moved the id this costs one key test; a caller that comes here without Login
    // still gets the move.
    MoveLegacyGuestId();
    engine::CredentialStore& store = engine::CredentialStore::Default();
    if (auto stored = store.Get(DeviceUniqueIdentifierPrefKey); stored && !stored->empty()) {
        engine::Debug::Log("Using stored guest id as guest token");
        return *stored;
    }
    // Left in the preferences only when the store could not take it.
    if (std::string legacy = engine::Preferences::GetString(DeviceUniqueIdentifierPrefKey); !legacy.empty()) {
        engine::Debug::Log("Using the guest id left in the preferences as guest token");
        return legacy;
    }
    const std::string created = GenerateGuestToken();
    engine::Debug::Log("Created a new guest id");
    if (!store.Set(DeviceUniqueIdentifierPrefKey, created)) {
        engine::Debug::LogError("Could not write the credential store; the new guest id lasts for this run only");
    }
    return created;
}

// With "A" in the store and "B" in the preferences, A is kept and B deleted. With an empty store,
// B is written there before the preferences entry goes. If both are empty, only the key is
// removed.
void AuthenticationProxy::MoveLegacyGuestId() {
    if (!engine::Preferences::HasKey(DeviceUniqueIdentifierPrefKey)) return;
    engine::CredentialStore& store = engine::CredentialStore::Default();
    const std::optional<std::string> stored = store.Get(DeviceUniqueIdentifierPrefKey);
    // An earlier installation kept the id in the plain preferences: it moves over when the
    // store has none, so the player keeps the guest account.
    const std::string kept =
        stored && !stored->empty() ? *stored : engine::Preferences::GetString(DeviceUniqueIdentifierPrefKey);
    // Set also confirms that the store's own id is on disk (it rewrites after a failed
    // write); only then may the plain copy go.
    if (!kept.empty() && !store.Set(DeviceUniqueIdentifierPrefKey, kept)) {
        engine::Debug::LogError("Could not write the credential store; the guest id stays where it was");
        return;
    }
    // The delete comes last, so a run that breaks off earlier still has the old copy. If the save
    // fails and the key survives, the next run repeats the move and the store's id wins.
    engine::Preferences::DeleteKey(DeviceUniqueIdentifierPrefKey);
    if (engine::Preferences::Save()) {
        engine::Debug::Log("Removed the guest id from the plain preferences");
    } else {
        engine::Debug::LogError("Could not save the preferences; the guest id left in them goes at the next start");
    }
}

// The size is ignored, as a UUID has a fixed length.
std::string AuthenticationProxy::GenerateGuestToken(int /*size*/) { return engine::Uuid::NewV4(); }

std::string AuthenticationProxy::GenerateToken(int size) {
    // Zero and negative sizes become 0; a plain cast would turn -1 into the largest std::size_t.
    return engine::CryptoRandom::HexUpper(size > 0 ? static_cast<std::size_t>(size) : 0);
}

// Affects later guest logins that read the store; login data already handed out keeps its old id.
void AuthenticationProxy::GenerateAndSaveNewGuestId() {
    if (!engine::CredentialStore::Default().Set(DeviceUniqueIdentifierPrefKey, GenerateGuestToken())) {
        engine::Debug::LogError("Could not write the credential store; the guest id is unchanged on disk");
    }
}

std::optional<WebGLLoginToken> AuthenticationProxy::GetLoginToken() {
    // Parses on first use. If no token comes out, the cache stays empty and the next call parses
    // again; once filled, it is kept until ResetStatics, whatever happens to the text.
    if (!ParsedJsonToken()) ParsedJsonToken() = WebGLLoginToken::Parse(authenticationToken());
    return ParsedJsonToken();
}

void AuthenticationProxy::LoginToServerWithToken(AuthProvider tokenType, const std::string& token) {
    GameserverLoginData loginData;
    loginData.TokenType = tokenType;
    loginData.Token = token;
    platform::AnalyticsSdk& analytics = platform::AnalyticsSdk::Current();
    // A new UUID fills in when analytics is off, so the field is set either way.
    loginData.SessionId = analytics.IsEnabled() ? analytics.NewSession() : engine::Uuid::NewV4();
    loginData.Language = analytics.LanguageCode();
    SendLoginToServer(loginData);
}

// Nothing goes over the network here; whoever supplied the success callback takes the data
// further.
void AuthenticationProxy::SendLoginToServer(const GameserverLoginData& loginData) {
    engine::Debug::Log("Authentication successful. " + loginData.ToString());
    // The callback may end this proxy's life (the login flow replaces it).
    LoginSuccess callback = onLoginSuccess;
    // No member may be used after this call, and the same holds for the callers up the chain,
    // which is why each of them ends right after it.
    if (callback) callback(loginData);
}

}  // namespace tolvan
