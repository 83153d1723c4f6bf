#include "platform/SocialNetworkSdk.h"

#include <utility>

namespace tolvan::platform {

namespace {
std::unique_ptr<SocialNetworkSdk>& Slot() {
    static std::unique_ptr<SocialNetworkSdk> sdk;
    return sdk;
}
}  // namespace

SocialNetworkSdk& SocialNetworkSdk::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedSocialNetworkSdk>();
    return *Slot();
}

void SocialNetworkSdk::Use(std::unique_ptr<SocialNetworkSdk> sdk) { Slot() = std::move(sdk); }

void ScriptedSocialNetworkSdk::Init(std::function<void()> onInitialized,
                                    std::function<void(bool)> /*onVisibilityChanged*/) {
    ++InitCalls;
    // The callback runs after a failed init too, and can tell the difference only through
    // IsInitialized().
    initialized = InitSucceeds;
    if (onInitialized) onInitialized();
}

void ScriptedSocialNetworkSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                        std::function<void()> onAnswered) {
    ++LoginCalls;
    LastPermissions = permissions;
    // A declined login leaves an earlier one in place. The callback carries no result, so callers
    // ask IsLoggedIn().
    if (initialized && LoginAccepted) LoggedIn = true;
    if (onAnswered) onAnswered();
}

std::optional<SocialAccessToken> ScriptedSocialNetworkSdk::CurrentAccessToken() const {
    if (!LoggedIn) return std::nullopt;
    return Token;
}

void ScriptedSocialNetworkSdk::RefreshCurrentAccessToken(
    std::function<void(std::optional<SocialAccessToken>)> onAnswered) {
    ++RefreshCalls;
    std::optional<SocialAccessToken> answer;
    if (LoggedIn && RefreshGivesToken) answer = Token;
    if (onAnswered) onAnswered(answer);
}

}  // namespace tolvan::platform
