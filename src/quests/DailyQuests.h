#pragma once

#include <vector>

#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/DailyQuestUpdateResponseModule.h"

namespace tolvan {

// Today's daily quests, by slot index.
class DailyQuests {
public:
    DailyQuests() = default;

    // Replaces the list; posts `OnDailyQuestsUpdate`.
    void Update(const protocol::DailyQuestListResponseModule& response);
    // Replaces the entry at the message's index and posts `OnDailyQuestsSingleQuestUpdate`
    // with the index; an index outside the list or an empty entry is logged and changes
    // nothing.
    void UpdateSingleQuest(const protocol::DailyQuestUpdateResponseModule& response);

    std::vector<protocol::DailyQuestEntryModule> Entries;
};

}  // namespace tolvan
