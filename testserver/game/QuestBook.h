#pragma once

// The journal's story chapters and the day's daily quests: dealt from the design records
// when the farm is first loaded, counted from the goods the player harvests, and claimed
// for their rewards once every condition is met. A claim that does not hold is refused in
// the log and the state the client should show is sent again.

#include <cstdint>

namespace tolvan::testserver {

class GameSession;

class QuestBook {
public:
    static constexpr std::int32_t StoryChainDescId = 500425;
    static constexpr std::int32_t DailyConfigDescId = 130026;
    static constexpr const char* HarvestCondition = "Harvest";

    // The first chapter of the story and one daily quest per configured slot, once.
    static void Ensure(GameSession& session);
    static void SendJournal(GameSession& session);
    static void SendDailyQuests(GameSession& session);
    // Harvested goods count towards the harvest conditions of the chapter and of the daily
    // quests not yet claimed; each quest that moved is sent.
    static void CountHarvest(GameSession& session, std::int32_t itemDescId, std::int32_t amount);
    static void ClaimChapter(GameSession& session, std::int32_t questDescId);
    static void ClaimDailyQuest(GameSession& session, std::int32_t index);
};

}  // namespace tolvan::testserver
