#include "economy/PlayerExp.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/Log.h"

namespace tolvan {

PlayerExp::PlayerExp() {
    isLevelUpUiAllowed.Set();
    Game::EventBus().Subscribe(TolvanEvent::LoadingFarmForEvent,
                               EventHandler(this, &PlayerExp::OnLoadingFarmForEvent));
}

// The registry keeps its managers for the whole run, so this only runs when a test
// makes its own instance.
PlayerExp::~PlayerExp() = default;

void PlayerExp::OnLoadingFarmForEvent(const EventPayload&) {
    isLevelUpUiAllowed.Unset();
    Game::EventBus().Subscribe(TolvanEvent::SceneSynced, EventHandler(this, &PlayerExp::OnSceneSynced));
}

void PlayerExp::OnSceneSynced(const EventPayload&) {
    Game::EventBus().Unsubscribe(TolvanEvent::SceneSynced, EventHandler(this, &PlayerExp::OnSceneSynced));
    isLevelUpUiAllowed.Set();
}

}  // namespace tolvan

namespace tolvan {

void PlayerExp::UpdateData(const protocol::PlayerExpResponseModule& response) {
    if (response.expModule.empty()) {
        engine::Debug::LogWarning("PlayerExp.UpdateData: experience record is empty; keeping the current total");
        return;
    }
    Experience = response.expModule->amount;
    IsLoaded.Set();
}

void PlayerExp::OnExpGained(const protocol::PlayerExpGainedResponseModule& response) {
    Experience += response.amount;
}

}  // namespace tolvan
