#include "minigames/Minigame.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"

namespace tolvan {

void Minigame::Update(const protocol::MinigameProgressResponseModule& response) {
    if (response.quest.empty()) {
        engine::Debug::LogWarningFormat("Minigame.Update: empty quest for minigame {}; skipped", response.descId);
        return;
    }
    const bool starting = !CurrentQuest.has_value();
    CurrentQuest = *response.quest;
    MinigameDescId = response.descId;
    if (starting) Game::EventBus().Post(TolvanEvent::MinigameStarted, response.descId);
    Game::EventBus().Post(TolvanEvent::MinigameProgressUpdate, response.descId);
}

void Minigame::OnSceneChange() {
    CurrentQuest.reset();
    MinigameDescId = -1;
}

}  // namespace tolvan
