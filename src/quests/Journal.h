#pragma once

#include <cstdint>
#include <functional>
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

    // Asks the journal window to complete the chapter quest; run once per chapter, when the
    // chapter quest has all its conditions met and the scene is synced.
    static inline std::function<void()> RequestCompleteChapter;

    std::optional<protocol::QuestModule> ChapterQuest;
    std::vector<int32_t> CompletedQuests;
    // The chapter whose completion was last requested.
    int32_t completionRequestedDescId = 0;
};

}  // namespace tolvan
