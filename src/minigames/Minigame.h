#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "protocol/MinigameProgressResponseModule.h"

namespace tolvan {

class MinigameDesc;
class QuestDesc;

// The quest minigame that runs in the current scene.
class Minigame {
public:
    Minigame() = default;

    // Makes sure the head-up display's minigame element exists, so that it hears the
    // progress; the feature that owns the element connects it.
    static inline std::function<void()> CreateHudElement;

    // The first message starts the minigame (`MinigameStarted`); every message takes the
    // progress and posts `MinigameProgressUpdate`; once every condition is met the minigame
    // ends. Each event carries the minigame itself (`const Minigame*`), whose quest says
    // which areas it concerns. An empty quest is logged and changes nothing.
    void Update(const protocol::MinigameProgressResponseModule& response);
    // Posts `MinigameEnded` and forgets the running quest; the desc stays until the scene
    // changes. Nothing when none runs.
    void EndMinigame();
    // A scene change drops the quest and the desc.
    void OnSceneChange();

    bool IsActive() const { return CurrentQuest.has_value(); }
    // The sum of the progress of the quest's objectives; 0 without a quest or its record.
    int Progress() const;
    // The sum of the quest's condition targets; 0 without a quest or its record.
    int TargetProgress() const;

    std::optional<protocol::QuestModule> CurrentQuest;
    std::shared_ptr<const QuestDesc> CurrentQuestDesc;
    std::shared_ptr<const MinigameDesc> Desc;
    int32_t MinigameDescId = -1;
};

}  // namespace tolvan
