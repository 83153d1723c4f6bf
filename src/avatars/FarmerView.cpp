#include "avatars/FarmerView.h"

#include <algorithm>

#include "core/Account.h"
#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/Log.h"
#include "world/LevelController.h"

namespace tolvan {

void FarmerView::OnSpawn(const std::string& name, int64_t playerId, int32_t playerLevel) {
    PlayerName = name;
    PlayerId = playerId;
    RemotePlayerLevel = playerLevel;
    Game::PlayersInScene().emplace_back(this);
    if (playerId == Game::Account().MyPlayerId) {
        if (::tolvan::LevelController* levelController = Game::LevelController().Get()) {
            levelController->PossessFarmer(this);
        } else {
            engine::Debug::LogError("FarmerView: the own farmer spawned without a level controller to possess it");
        }
        Game::EventBus().Post(TolvanEvent::OnPlayerSpawned);
    }
}

void FarmerView::Remove(int32_t reason) {
    auto& players = Game::PlayersInScene();
    players.erase(std::remove(players.begin(), players.end(), engine::Handle<FarmerView>(this)), players.end());
    ActorView::Remove(reason);
}

}  // namespace tolvan
