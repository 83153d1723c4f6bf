// The registry's player lookup lives with the farmer views it searches.

#include "avatars/FarmerView.h"
#include "core/Game.h"

namespace tolvan {

engine::Handle<FarmerView> Game::GetPlayerById(int64_t playerId) {
    for (const engine::Handle<FarmerView>& player : PlayersInScene()) {
        if (player && player->PlayerId == playerId) return player;
    }
    return {};
}

}  // namespace tolvan
