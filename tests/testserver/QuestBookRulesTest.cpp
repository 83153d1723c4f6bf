// The player's quest book on the test server: the story's first chapter and one daily quest
// per slot are dealt when the farm loads, harvested wheat counts towards both, and a claim
// pays the quest's rewards once every condition is met; any other claim is refused in the
// log and answered with the state the client should show.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/DailyQuestClaimRequestModule.h"
#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/DailyQuestUpdateResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "protocol/JournalQuestListResponseModule.h"
#include "protocol/PlantRequestModule.h"
#include "protocol/QuestClaimRequestModule.h"
#include "protocol/RewardListResponseModule.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kPlot = 3200013;
constexpr std::int32_t kWheatGrowing = 120001;
constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kFirstChapter = 480001;  // 3 wheat, 40 coins
constexpr std::int32_t kSecondChapter = 480002;
constexpr std::int32_t kFirstDaily = 481001;  // 2 wheat, 15 coins

class QuestBookRulesTest : public SessionTest {
protected:
    QuestBookRulesTest() : SessionTest(true) {}

    // One ripe crop of wheat harvested from the scenario's plot.
    void HarvestWheat() {
        session.Handle(protocol::PlantRequestModule(kPlot, kWheatGrowing, false));
        world.Clock().Advance(12'000);
        session.Update();
        session.Handle(protocol::InteractionRequestModule(kPlot, -1));
    }
};

TEST_F(QuestBookRulesTest, TheFarmLoadDealsTheFirstChapterAndTheDaysQuests) {
    const auto journals = Sent<protocol::JournalQuestListResponseModule>();
    ASSERT_EQ(journals.size(), 1u);
    ASSERT_FALSE(journals[0]->activeQuest.empty());
    EXPECT_EQ(journals[0]->activeQuest->descId, kFirstChapter);
    EXPECT_EQ(journals[0]->activeQuest->conditionProgress.size(), 1u);
    const auto dailies = Sent<protocol::DailyQuestListResponseModule>();
    ASSERT_EQ(dailies.size(), 1u);
    std::vector<std::int32_t> ids;
    for (const auto& entry : dailies[0]->entries) ids.push_back(entry.descId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{481001, 481002, 481003, 481004})) << "one per configured slot";
}

// Harvests count up to each target; a met quest is claimed once for its rewards, the
// chapter's claim turns the journal to the next chapter, and every other claim is refused.
TEST_F(QuestBookRulesTest, HarvestsCountAndMetQuestsAreClaimedOnceForTheirRewards) {
    sent.clear();
    session.Handle(protocol::DailyQuestClaimRequestModule(0));
    EXPECT_EQ(LastLine(), "claim of daily quest 0 refused: its conditions are not met");
    EXPECT_EQ(SentClasses(), std::vector<std::string>{"DailyQuestListResponseModule"});

    HarvestWheat();
    HarvestWheat();
    const auto updates = Sent<protocol::DailyQuestUpdateResponseModule>();
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back()->index, 3);
    const std::int32_t harvested = updates.back()->questModule->conditionProgress[0];
    EXPECT_GE(harvested, 4) << "two crops of 2 to 3 wheat, below the fourth quest's 8";
    EXPECT_LE(harvested, 6);
    EXPECT_EQ(session.Player().DailyQuests[0].quest.conditionProgress[0], 2) << "capped at its target";
    EXPECT_EQ(session.Player().Journal.chapter.conditionProgress[0], 3);

    const auto coins = session.Player().Balance(kCoins);
    sent.clear();
    session.Handle(protocol::DailyQuestClaimRequestModule(0));
    EXPECT_EQ(LastLine(), "claim of daily quest 0: claimed");
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 15);
    const auto rewards = Sent<protocol::RewardListResponseModule>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->slotIndex, 0) << "flies from the row's claim button";
    const auto claimed = Sent<protocol::DailyQuestUpdateResponseModule>();
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_TRUE(claimed[0]->questModule->claimed);

    session.Handle(protocol::QuestClaimRequestModule(kFirstChapter));
    EXPECT_EQ(LastLine(), "claim of quest 480001: journal chapter claimed");
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 15 + 40);
    const auto journal = Sent<protocol::JournalQuestListResponseModule>();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back()->activeQuest->descId, kSecondChapter);
    EXPECT_EQ(journal.back()->completedQuests.size(), 1u);

    struct Refusal {
        std::function<void()> send;
        std::string line;
        std::string answer;
    };
    const std::vector<Refusal> refusals = {
        {[this] { session.Handle(protocol::DailyQuestClaimRequestModule(0)); },
         "claim of daily quest 0 refused: already claimed", "DailyQuestListResponseModule"},
        {[this] { session.Handle(protocol::DailyQuestClaimRequestModule(9)); },
         "claim of daily quest 9 refused: the player has no such daily quest", "DailyQuestListResponseModule"},
        {[this] { session.Handle(protocol::QuestClaimRequestModule(kFirstChapter)); },
         "claim of quest 480001 refused: the player has no such quest", "JournalQuestListResponseModule"},
        {[this] { session.Handle(protocol::QuestClaimRequestModule(kSecondChapter)); },
         "claim of quest 480002 refused: its conditions are not met", "JournalQuestListResponseModule"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.line);
        sent.clear();
        r.send();
        EXPECT_EQ(LastLine(), r.line);
        EXPECT_EQ(SentClasses(), std::vector<std::string>{r.answer});
    }
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 15 + 40) << "refusals pay nothing";
}

}  // namespace
}  // namespace tolvan::testserver
