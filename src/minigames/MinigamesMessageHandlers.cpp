/*
 * Passes three server messages on unchanged to the game-wide objects that keep the state: progress
 * goes to the minigame, the combo list and single combo updates to the combo minigames. The target
 * is fetched anew for every message.
 */
#include "minigames/MinigamesMessageHandlers.h"

#include "core/Game.h"
#include "minigames/ComboMinigames.h"
#include "minigames/Minigame.h"
#include "protocol/ComboMinigameListResponseModule.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "protocol/MinigameProgressResponseModule.h"

namespace tolvan {

void MinigamesMessageHandlers::HandleMinigameProgressUpdate(const protocol::MinigameProgressResponseModule& message) {
    Game::Minigame().Update(message);
}

void MinigamesMessageHandlers::HandleComboMinigameListResponse(
    const protocol::ComboMinigameListResponseModule& message) {
    Game::ComboMinigames().UpdateAll(message);
}

void MinigamesMessageHandlers::HandleComboMinigameUpdateResponse(const protocol::ComboMinigameResponseModule& message) {
    Game::ComboMinigames().Update(message);
}

}  // namespace tolvan
