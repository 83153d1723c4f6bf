#include "net/login/FacebookConnect.h"

#include "engine/app/Log.h"
#include "platform/SocialNetworkSdk.h"

namespace tolvan {

void FacebookConnect::Init() {
    platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
#ifndef NDEBUG
    sdk.SetDebugLogging(true);
#else
    sdk.SetDebugLogging(false);
#endif
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Init(
        [] {
            platform::SocialNetworkSdk& current = platform::SocialNetworkSdk::Current();
            if (current.IsInitialized()) {
                current.ActivateApp();
            } else {
                engine::Debug::LogError("Failed to Initialize the Facebook SDK");
            }
        },
        [](bool) {});
}

void FacebookConnect::Login(std::function<void(bool loggedIn)> callback) {
    platform::SocialNetworkSdk::Current().LogInWithReadPermissions(permissions, [callback] {
        platform::SocialNetworkSdk& sdk = platform::SocialNetworkSdk::Current();
        const bool loggedIn = sdk.IsLoggedIn();
        if (loggedIn) {
            const auto token = sdk.CurrentAccessToken();
            engine::Debug::Log("Facebook userId: " + (token ? token->UserId : std::string()));
        } else {
            engine::Debug::Log("User cancelled login");
        }
        if (callback) callback(loggedIn);
    });
}

}  // namespace tolvan
