#pragma once

// The player's companions as the server sends them: the list with the equipped one, and
// the equipped companion's spawn on the player's own farm.

#include <cstdint>
#include <map>
#include <string>

namespace tolvan::testserver {

class GameSession;

class Companions {
public:
    // The object id of the equipped companion on the own farm.
    static constexpr std::int32_t FarmCompanionObjectId = 990001;
    // Milliseconds between two daily companion rewards.
    static constexpr std::int64_t RewardCooldownMs = 24LL * 60 * 60 * 1000;

    static void SendList(GameSession& session);
    // On the player's own farm the equipped one (nothing when none is equipped); on any
    // other farm nothing, and the player's companion is no longer in the scene.
    static void SendFarmCompanion(GameSession& session, bool ownFarm = true);
};

}  // namespace tolvan::testserver
