#pragma once

#include <optional>

#include "protocol/MinigameProgressResponseModule.h"

namespace tolvan {

// The quest minigame that runs in the current scene.
class Minigame {
public:
    Minigame() = default;

    // The first message starts the minigame (`MinigameStarted`); every message takes the
    // progress and posts `MinigameProgressUpdate`. Each event carries the minigame itself
    // (`const Minigame*`), whose quest says which areas it concerns. An empty quest is
    // logged and changes nothing.
    void Update(const protocol::MinigameProgressResponseModule& response);
    // Posts `MinigameEnded` and forgets the running minigame; nothing when none runs.
    void End();
    // A scene change ends the running minigame.
    void OnSceneChange();

    // The sum of the quest's condition progress; 0 without a quest.
    int Progress() const;

    std::optional<protocol::QuestModule> CurrentQuest;
    int32_t MinigameDescId = -1;
};

}  // namespace tolvan
