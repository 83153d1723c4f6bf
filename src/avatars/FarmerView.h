#pragma once

// The view of a player's farmer, the own one and those of other players.

#include <cstdint>
#include <string>

#include "avatars/ActorView.h"

namespace tolvan {

class FarmerView : public ActorView {
public:
    using BaseView = ActorView;

    static void RegisterHandlers(ObjViewHandlers::Registrar<FarmerView>&) {}

    // The spawn step: takes the farmer's name, player id and level, joins
    // `Game.PlayersInScene`, and for the player's own id becomes the possessed farmer and
    // posts `OnPlayerSpawned`.
    void OnSpawn(const std::string& name, int64_t playerId, int32_t playerLevel);

    void Remove(int32_t reason) override;

    int64_t PlayerId = 0;
    std::string PlayerName;
    int32_t RemotePlayerLevel = 0;
};

}  // namespace tolvan
