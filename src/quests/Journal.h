#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/JournalQuestListResponseModule.h"
#include "quests/Quest.h"

namespace tolvan {

// The journal: the chapter quest in progress and the completed chapter quests.
class Journal {
public:
    Journal() = default;

    // Stores the completed chapters and the active one (none for an absent entry or a desc id
    // of 0 or less; an unknown quest keeps the entry but builds no record). A chapter that has become complete asks the journal
    // window, once the scene is synced, to play its completion; the same chapter asks once
    // and then posts nothing more. Otherwise posts `OnJournalQuestsUpdate`.
    void Update(const protocol::JournalQuestListResponseModule& response);

    // The active chapter's record; none without an active chapter or for an unknown quest.
    const Quest* ActiveChapter() const { return activeQuestModule && activeQuest ? &*activeQuest : nullptr; }
    // False before the first message.
    bool IsJournalQuestCompleted(int32_t descId) const;

    // Asks the journal window to complete the chapter quest.
    static inline std::function<void()> RequestCompleteChapter;

    std::optional<protocol::QuestModule> activeQuestModule;
    std::optional<Quest> activeQuest;
    std::optional<std::vector<int32_t>> completedQuests;
    // The chapter whose completion was last handed to the window.
    int32_t lastCompletedQuest = 0;
};

}  // namespace tolvan
