#pragma once

#include <optional>

#include "protocol/MinigameProgressResponseModule.h"

namespace tolvan {

// The quest minigame that runs in the current scene.
class Minigame {
public:
    Minigame() = default;

    // The first message starts the minigame (`MinigameStarted` with its desc id); every
    // message takes the progress and posts `MinigameProgressUpdate`. An empty quest is
    // logged and changes nothing.
    void Update(const protocol::MinigameProgressResponseModule& response);
    // Forgets the current minigame.
    void OnSceneChange();

    std::optional<protocol::QuestModule> CurrentQuest;
    int32_t MinigameDescId = -1;
};

}  // namespace tolvan
