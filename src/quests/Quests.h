#pragma once

#include <vector>

#include "protocol/QuestListResponseModule.h"

namespace tolvan {

// The active ordinary quests with their condition progress.
class Quests {
public:
    Quests() = default;

    // Rebuilds the active quests from the server's list; a quest that was active and is
    // now gone posts `OnFinishedQuestRemoval` with its desc id; then `QuestsUpdated`.
    void Update(const protocol::QuestListResponseModule& response);

    std::vector<protocol::QuestModule> ActiveQuests;
};

}  // namespace tolvan
