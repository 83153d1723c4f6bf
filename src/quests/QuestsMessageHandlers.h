#pragma once

// The server's messages about the player's quests: the quest list, the journal, the daily
// and map quests and the desc progressions. Registered by RegisterQuests. Main thread only;
// keeps no state.

namespace tolvan {

namespace protocol {
class QuestListResponseModule;
class JournalQuestListResponseModule;
class DailyQuestListResponseModule;
class DailyQuestUpdateResponseModule;
class MapQuestEntryListResponse;
class MapQuestProgressResponseModule;
class DescProgressionListResponseModule;
}  // namespace protocol

class QuestsMessageHandlers {
public:
    void HandleQuestListResponse(const protocol::QuestListResponseModule& message);
    void HandleJournalQuestListResponse(const protocol::JournalQuestListResponseModule& message);
    void HandleDailyQuestListResponse(const protocol::DailyQuestListResponseModule& message);
    void HandleDailyQuestUpdateResponse(const protocol::DailyQuestUpdateResponseModule& message);
    void HandleMapQuestEntryListResponse(const protocol::MapQuestEntryListResponse& message);
    void HandleMapQuestProgressResponse(const protocol::MapQuestProgressResponseModule& message);
    void HandleDescProgressionListResponse(const protocol::DescProgressionListResponseModule& message);
};

}  // namespace tolvan
