#pragma once

// The other phone platform's game-services identity check: a signature the server could
// verify. This platform has no such service, so a request is kept and never answered.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

struct GameCenterAuthentificationResult {
    std::string LocalPlayerId;
    std::string PublicKeyUrl;
    std::string Signature;
    std::string Salt;
    std::uint64_t Timestamp = 0;
    std::string Error;
};

struct GameCenterAuthentificationToken {
    std::string playerID;
    std::string bundleID;
    std::int64_t timeStamp = 0;
    std::string base64Salt;
    std::string base64Signature;
    std::string publicKeyUrl;
};

class GameCenterAuthentification : public engine::Component {
public:
    using Callback = std::function<void(const GameCenterAuthentificationResult&)>;

    // Registers "Tolvan.GameCenterAuthentification" (once).
    static void RegisterType();

    // Keeps the callback; nothing on this platform ever calls it.
    static void GenerateIdentityVerificationSignature(Callback callback);
    static const Callback& PendingCallback() { return callback; }

private:
    static inline Callback callback;
};

}  // namespace tolvan
