#pragma once

// Decides which credential the client presents to the game server and builds the login
// data for the connection: a configured bearer token, else a token of the provider the
// player signed in with last, else the installation's guest id. A failing provider falls
// back to the guest login, so Login always ends in exactly one onLoginSuccess.
//
// The guest id is the guest account's credential: it is drawn from the cryptographic
// source, kept in the protected credential store (never the plain preferences) and never
// logged. An id an earlier installation left in the preferences is moved over, and the
// plain copy is removed at every sign-in whatever the store holds: a run that died between
// writing the store and saving the preferences must not leave it there for good.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/login/AuthProvider.h"
#include "net/login/GameserverLoginData.h"
#include "net/config/NetworkConfig.h"
#include "net/login/WebGLLoginToken.h"

namespace tolvan {

class AuthenticationProxy {
public:
    static constexpr const char* DeviceUniqueIdentifierPrefKey = "tolvan.device.id";

    using LoginSuccess = std::function<void(const GameserverLoginData& loginData)>;
    using LoginFailed = std::function<void(const std::string& message)>;

    AuthenticationProxy(NetworkConfig networkConfig, LoginSuccess onLoginSuccess, LoginFailed onLoginFailed);
    ~AuthenticationProxy();
    AuthenticationProxy(const AuthenticationProxy&) = delete;
    AuthenticationProxy& operator=(const AuthenticationProxy&) = delete;

    void Login();
    void LoginToServerWithToken(AuthProvider tokenType, const std::string& token);
    void SendLoginToServer(const GameserverLoginData& loginData);

    std::string GetGeneratedGuestToken();
    // Removes a guest id left in the plain preferences (and saves them), first moving it to
    // the credential store when that holds none; the store's id wins over the plain one. The
    // plain copy stays only when the store cannot be written, so the account is not lost.
    static void MoveLegacyGuestId();
    // A new guest id, not stored; `size` has no effect.
    static std::string GenerateGuestToken(int size = 16);
    // `size` cryptographic random bytes as upper-case hex pairs.
    static std::string GenerateToken(int size);
    // Stores a new guest id, so that the next guest login creates a new account.
    static void GenerateAndSaveNewGuestId();
    bool IsTokenValid() const { return true; }

    static std::optional<WebGLLoginToken> GetLoginToken();

    // The bearer token of the run (tests reset it).
    static std::string& authenticationToken();
    static void ResetStatics();

private:
    void GuestLogin();
    void SocialNetworkLogin();
    void GameServicesLogin(AuthProvider type);
    // Provider callbacks may answer after this proxy is gone: they hold a weak alive flag.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    NetworkConfig networkConfig;
    LoginSuccess onLoginSuccess;
    LoginFailed onLoginFailed;
};

}  // namespace tolvan
