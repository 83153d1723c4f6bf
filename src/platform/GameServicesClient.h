#pragma once

// The phone platform's game-services sign-in: configure it to hand out server
// authorization codes, authenticate the local user, and fetch a code for the game
// server. Answers arrive on the main thread. The headless device has no game services:
// the default scripted stand-in refuses to authenticate.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvan::platform {

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;

    virtual bool IsAuthenticated() const = 0;
    // Ask for a server authorization code with every sign-in (without forcing a new
    // refresh token), with the SDK's debug logging on or off; makes it the active service.
    virtual void Activate(bool requestServerAuthCode, bool forceRefresh, bool debugLogging) = 0;
    virtual void Authenticate(std::function<void(bool success, const std::string& error)> onAnswered) = 0;
    virtual std::string UserName() const = 0;
    virtual std::string UserId() const = 0;
    // A new authorization code, or nullopt.
    virtual void RequestServerSideAccess(bool forceRefresh,
                                         std::function<void(std::optional<std::string> code)> onAnswered) = 0;

    static GameServicesClient& Current();
    static void Use(std::unique_ptr<GameServicesClient> client);
};

class ScriptedGameServicesClient : public GameServicesClient {
public:
    bool Authenticated = false;
    bool AuthenticateSucceeds = false;
    std::string Error = "Game services are not available on this device";
    std::string Name;
    std::string Id;
    // Codes handed out in turn; when empty a request yields nullopt.
    std::vector<std::string> Codes;

    int ActivateCalls = 0;
    int AuthenticateCalls = 0;
    int CodeRequests = 0;
    bool DebugLogging = false;

    bool IsAuthenticated() const override { return Authenticated; }
    void Activate(bool, bool, bool debugLogging) override {
        ++ActivateCalls;
        DebugLogging = debugLogging;
    }
    void Authenticate(std::function<void(bool, const std::string&)> onAnswered) override;
    std::string UserName() const override { return Name; }
    std::string UserId() const override { return Id; }
    void RequestServerSideAccess(bool, std::function<void(std::optional<std::string>)> onAnswered) override;
};

}  // namespace tolvan::platform
