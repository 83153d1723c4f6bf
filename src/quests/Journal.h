#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/JournalQuestListResponseModule.h"

namespace tolvan {

// The journal: the chapter quest in progress and the completed chapter quests.
class Journal {
public:
    Journal() = default;

    // Stores the completed quests; an active quest that is absent (empty record) or has
    // desc id 0 or less clears the chapter quest. Posts `OnJournalQuestsUpdate`.
    void Update(const protocol::JournalQuestListResponseModule& response);

    std::optional<protocol::QuestModule> ChapterQuest;
    std::vector<int32_t> CompletedQuests;
};

}  // namespace tolvan
