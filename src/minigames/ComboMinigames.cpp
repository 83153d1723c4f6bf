#include "minigames/ComboMinigames.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void ComboMinigames::UpdateAll(const protocol::ComboMinigameListResponseModule& response) {
    States.clear();
    for (const auto& state : response.states) Update(state);
}

void ComboMinigames::Update(const protocol::ComboMinigameResponseModule& state) {
    States.insert_or_assign(state.descId, state);
    Game::EventBus().Post<TolvanEvent::OnComboMinigamesUpdate>(state.descId);
}

}  // namespace tolvan
