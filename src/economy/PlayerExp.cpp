#include "economy/PlayerExp.h"

#include <algorithm>
#include <limits>

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

PlayerExp::PlayerExp() {
    isLevelUpUiAllowed.Set();
    Game::EventBus().Subscribe(TolvanEvent::LoadingFarmForEvent, EventHandler(this, &PlayerExp::OnLoadingFarmForEvent));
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
    // Held at the int range: an absurd gain from the server must not wrap the total.
    Experience = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Experience} + response.amount,
                                                          std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
}

}  // namespace tolvan
