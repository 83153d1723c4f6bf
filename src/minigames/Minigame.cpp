#include "minigames/Minigame.h"

#include "core/events/EventBus.h"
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
    const Minigame* self = this;
    if (starting) Game::EventBus().Post<TolvanEvent::MinigameStarted>(self);
    Game::EventBus().Post<TolvanEvent::MinigameProgressUpdate>(self);
}

void Minigame::End() {
    if (!CurrentQuest) return;
    const Minigame* self = this;
    Game::EventBus().Post<TolvanEvent::MinigameEnded>(self);
    CurrentQuest.reset();
    MinigameDescId = -1;
}

void Minigame::OnSceneChange() { End(); }

int Minigame::Progress() const {
    int sum = 0;
    if (CurrentQuest)
        for (const int32_t progress : CurrentQuest->conditionProgress) sum += progress;
    return sum;
}

}  // namespace tolvan
