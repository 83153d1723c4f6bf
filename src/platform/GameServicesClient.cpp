/*
 * Holds the current game-services client and scripts its answers, calling each callback before the
 * request returns.
 */
#include "platform/GameServicesClient.h"

#include <utility>

namespace tolvan::platform {

namespace {
std::unique_ptr<GameServicesClient>& Slot() {
    static std::unique_ptr<GameServicesClient> client;
    return client;
}
}  // namespace

GameServicesClient& GameServicesClient::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedGameServicesClient>();
    return *Slot();
}

void GameServicesClient::Use(std::unique_ptr<GameServicesClient> client) { Slot() = std::move(client); }

// An earlier sign-in persists: with AuthenticateSucceeds false but Authenticated already true, the
// answer is still success with an empty error.
void ScriptedGameServicesClient::Authenticate(std::function<void(bool, const std::string&)> onAnswered) {
    ++AuthenticateCalls;
    if (AuthenticateSucceeds) Authenticated = true;
    if (onAnswered) onAnswered(Authenticated, Authenticated ? std::string() : Error);
}

// With Codes {"a", "b"}, signed-in calls yield "a", "b", then nullopt; without a sign-in no code
// is used up.
void ScriptedGameServicesClient::RequestServerSideAccess(bool,
                                                         std::function<void(std::optional<std::string>)> onAnswered) {
    ++CodeRequests;
    std::optional<std::string> code;
    if (Authenticated && !Codes.empty()) {
        code = Codes.front();
        Codes.erase(Codes.begin());
    }
    if (onAnswered) onAnswered(code);
}

}  // namespace tolvan::platform
