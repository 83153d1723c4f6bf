#pragma once

// The journal's story chapters and the day's daily quests: dealt from the design records
// when the farm is first loaded, counted from the goods the player harvests, and claimed
// for their rewards once every condition is met. A claim that does not hold is refused in
// the log and the state the client should show is sent again.

#include <cstdint>
#include <string>

namespace tolvan::testserver {

class GameSession;

class QuestBook {
public:
    static constexpr std::int32_t StoryChainDescId = 500425;
    static constexpr std::int32_t DailyConfigDescId = 130026;
    static constexpr const char* HarvestCondition = "Tolvan.ConditionItemPickup";

    // The first chapter of the story and one daily quest per configured slot, once.
    static void Ensure(GameSession& session);
    static void SendJournal(GameSession& session);
    static void SendDailyQuests(GameSession& session);
    // Harvested goods count towards the harvest conditions of the chapter and of the daily
    // quests not yet claimed; each quest that moved is sent.
    static void CountHarvest(GameSession& session, std::int32_t itemDescId, std::int32_t amount);
    // One more of the objectives of that class about `targetDescId` in the player's chapter
    // and unclaimed daily quests (only in the quest `questDescId` when it is above 0), up to
    // their targets; false when no objective moved.
    static bool CountReported(GameSession& session, const std::string& conditionType, std::int32_t targetDescId,
                              std::int32_t questDescId);
    static void ClaimChapter(GameSession& session, std::int32_t questDescId);
    static void ClaimDailyQuest(GameSession& session, std::int32_t index);
    // The rewards of a quest completed outside the book (a minigame's): wallet and storage.
    static void PayQuestRewards(GameSession& session, std::int32_t questDescId);
};

}  // namespace tolvan::testserver
