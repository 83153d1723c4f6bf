#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/DailyQuestUpdateResponseModule.h"
#include "quests/Quest.h"

namespace tolvan {

class DailyQuestConfigDesc;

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

    // A new record of the entry at `index` (id `index`, start time -1) with its progress;
    // none, logged, for an index outside the entries or an unknown quest.
    std::optional<Quest> GetQuest(int32_t index) const;

    // The entries claimed today.
    int32_t GetCurrentProgress() const { return CountProgress(Entries); }
    static int32_t CountProgress(const std::vector<protocol::DailyQuestEntryModule>& entries);
    // Whether a finished entry waits to be claimed.
    bool HasUnclaimedFinishedQuest() const;

    // The configuration in use (the well-known record); null when the design data lacks it.
    static std::shared_ptr<const DailyQuestConfigDesc> Config();
    // Whether the player's level offers the daily quests: never without the configuration.
    static bool IsUnlockedAt(int32_t playerLevel);

    std::vector<protocol::DailyQuestEntryModule> Entries;
};

}  // namespace tolvan
