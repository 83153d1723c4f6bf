#include "net/login/SocialPlatformConnect.h"

#include <utility>

#include "core/ModuleSender.h"
#include "core/PreferenceKeys.h"
#include "engine/app/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/Preferences.h"
#include "net/login/ILoginFlow.h"
#include "platform/GameServicesClient.h"
#include "protocol/AccountAlreadyLinkedResponseModule.h"
#include "protocol/AddAuthProviderRequestModule.h"

namespace tolvan {

std::optional<AuthProvider> SocialPlatformConnect::ParseProvider(const std::string& name) {
    for (AuthProvider provider : {AuthProvider::guest, AuthProvider::sas, AuthProvider::facebook,
                                  AuthProvider::gamecenter, AuthProvider::googleplaygames}) {
        if (AuthProviderName(provider) == name) return provider;
    }
    return std::nullopt;
}

void SocialPlatformConnect::LoadAuthenticationPreference() {
    const std::string stored = engine::Preferences::GetString(PreferenceKeys::SocialPlatform);
    if (auto provider = ParseProvider(stored)) {
        LastAuthentificatedPlatform = *provider;
        return;
    }
    LastAuthentificatedPlatform = AuthProvider::guest;
    engine::Debug::Log("Could not parse player prefs key for authentication; defaulting to 'guest'...");
}

void SocialPlatformConnect::SetAuthenticationPlatform(AuthProvider provider) {
    const std::string name(AuthProviderName(provider));
    engine::Debug::Log("Setting auth provider to <color=yellow>" + name + "</color>");
    engine::Preferences::SetString(PreferenceKeys::SocialPlatform, name);
    engine::Preferences::Save();
    LastAuthentificatedPlatform = provider;
}

bool SocialPlatformConnect::IsAuthenticated() const {
    return platform::GameServicesClient::Current().IsAuthenticated();
}

void SocialPlatformConnect::RequestAuthCode(const AuthCodeCallback& callback) {
    platform::GameServicesClient::Current().RequestServerSideAccess(false, [callback](std::optional<std::string> code) {
        if (callback) callback(std::move(code));
    });
}

void SocialPlatformConnect::Login(AuthCodeCallback callback) {
    platform::GameServicesClient& client = platform::GameServicesClient::Current();
    const auto onAnswer = [this, callback](bool success, const std::string& error) {
        platform::GameServicesClient& services = platform::GameServicesClient::Current();
        if (!success) {
            engine::Debug::LogWarning("Social Authentification failed with error: " + error);
            if (callback) callback(std::nullopt);
            return;
        }
        engine::Debug::Log("Social Authentification successful: Username: " + services.UserName() +
                           " User ID: " + services.UserId());
        RequestAuthCode(callback);
    };
    if (IsAuthenticated()) {
        onAnswer(true, {});
        return;
    }
    engine::Debug::Log("Activating Google Play Games Platform...");
#ifdef NDEBUG
    constexpr bool debugLogging = false;  // its lines can carry authorization codes
#else
    constexpr bool debugLogging = true;
#endif
    client.Activate(true, false, debugLogging);
    engine::Debug::Log("Triggering Social Platform Authentification");
    client.Authenticate(onAnswer);
}

void SocialPlatformConnect::SelectAccount(const protocol::AccountAlreadyLinkedResponseModule& data,
                                          AccountSelection selection) {
    const auto provider = static_cast<AuthProvider>(static_cast<int>(data.provider));
    switch (selection) {
        case AccountSelection::OtherAccount: SelectOtherAccount(provider); return;
        case AccountSelection::ThisAccount: {
            const long long otherPlayerId = data.otherAccount ? data.otherAccount->playerId : 0;
            if (!data.otherAccount) engine::Debug::LogWarning("Account selection without the other account's data");
            if (provider == AuthProvider::googleplaygames) {
                // The code in the message has been used by the server already.
                RequestAuthCode([this, provider, otherPlayerId](std::optional<std::string> code) {
                    if (!code) {
                        engine::Debug::LogError("No new authorization code for moving the account link");
                        return;
                    }
                    SelectThisAccount(provider, *code, otherPlayerId);
                });
                return;
            }
            SelectThisAccount(provider, data.token, otherPlayerId);
            return;
        }
    }
}

void SocialPlatformConnect::SelectThisAccount(AuthProvider provider, const std::string& token,
                                              long long otherPlayerId) {
    try {
        if (!ModuleSender::SendToServer(protocol::AddAuthProviderRequestModule(
                2, static_cast<protocol::AuthProvider>(static_cast<int>(provider)), token, otherPlayerId))) {
            engine::Debug::LogError("Cannot move the account link: not connected");
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Sending the account link failed: ") + e.what());
    }
}

void SocialPlatformConnect::SelectOtherAccount(AuthProvider provider) {
    SetAuthenticationPlatform(provider);
    if (ILoginFlow* login = ILoginFlow::Running()) {
        login->ReconnectDelayed();
    } else {
        engine::Debug::LogError("No login flow to reconnect with");
    }
}

std::string SocialPlatformConnect::Base64Encode(const std::string& text) { return engine::Base64::Encode(text); }

}  // namespace tolvan
