#pragma once

// The social network's SDK as the client uses it: initialisation, login with read
// permissions, logout, the current access token and its refresh. Answers arrive on the
// main thread. The headless device has no such SDK: the default is the scripted stand-in
// below, which nobody is logged into and which answers at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvan::platform {

struct SocialAccessToken {
    std::string TokenString;
    std::string UserId;
};

class SocialNetworkSdk {
public:
    virtual ~SocialNetworkSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onInitialized` once the SDK is up (or failed: IsInitialized() tells);
    // `onVisibilityChanged` when the SDK's own screens show or hide.
    virtual void Init(std::function<void()> onInitialized, std::function<void(bool shown)> onVisibilityChanged) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void()> onAnswered) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    // The refreshed token, or nullopt when the SDK could not refresh it.
    virtual void RefreshCurrentAccessToken(std::function<void(std::optional<SocialAccessToken>)> onAnswered) = 0;
    // Extra SDK logging; its lines may carry tokens, so only debug builds switch it on.
    virtual void SetDebugLogging(bool enabled) = 0;
    // Shares a link on the player's feed; `onResult` gets the SDK's raw result text.
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                           std::function<void(const std::string& result)> onResult) = 0;

    static SocialNetworkSdk& Current();
    // nullptr returns to a fresh scripted stand-in.
    static void Use(std::unique_ptr<SocialNetworkSdk> sdk);
};

// What a test (or the headless device) scripts: whether init succeeds, whether a login
// is accepted, what a refresh yields. Records the calls it received.
class ScriptedSocialNetworkSdk : public SocialNetworkSdk {
public:
    bool InitSucceeds = true;
    // A login request logs this user in (false: the player cancels).
    bool LoginAccepted = false;
    // Whether a refresh yields a token while logged in.
    bool RefreshGivesToken = true;
    SocialAccessToken Token{"", ""};
    bool LoggedIn = false;

    int InitCalls = 0;
    int ActivateCalls = 0;
    int LoginCalls = 0;
    int RefreshCalls = 0;
    std::vector<std::string> LastPermissions;
    bool DebugLogging = false;
    // Every shared link; the share answers at once with ShareResult.
    std::vector<std::string> SharedLinks;
    std::string ShareResult = "{\"cancelled\":true}";

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized, std::function<void(bool)> onVisibilityChanged) override;
    void ActivateApp() override { ++ActivateCalls; }
    bool IsLoggedIn() const override { return LoggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void()> onAnswered) override;
    void LogOut() override { LoggedIn = false; }
    std::optional<SocialAccessToken> CurrentAccessToken() const override;
    void RefreshCurrentAccessToken(std::function<void(std::optional<SocialAccessToken>)> onAnswered) override;
    void SetDebugLogging(bool enabled) override { DebugLogging = enabled; }
    void ShareLink(const std::string& url, const std::string& /*title*/, const std::string& /*description*/,
                   std::function<void(const std::string& result)> onResult) override {
        SharedLinks.push_back(url);
        if (onResult) onResult(ShareResult);
    }

private:
    bool initialized = false;
};

}  // namespace tolvan::platform
