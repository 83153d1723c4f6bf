// The daily quests' records built on demand and the journal's active chapter: what each
// builds from the server's entries, what a bad entry gives, and when a finished chapter asks
// the journal window to play its completion.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/events/EventSubscription.h"
#include "protocol/DailyQuestListResponseModule.h"
#include "protocol/JournalQuestListResponseModule.h"
#include "quests/DailyQuests.h"
#include "quests/Journal.h"
#include "quests/conditions/ItemConditions.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kChapter = 81931;   // two objectives of 2
constexpr int32_t kNext = 81932;      // one objective of 1
// No quest is registered under this id, so looking it up finds no desc. The tests use it for the
// entries that have to be refused.
constexpr int32_t kUnknown = 99931;

// Writes through activeQuest without creating one, so it relies on a default-built message already
// holding an active quest. A descId of 0 stands for no active chapter.
protocol::JournalQuestListResponseModule JournalList(int32_t descId, std::vector<int32_t> progress,
                                                     std::vector<int32_t> completed = {}) {
    protocol::JournalQuestListResponseModule list;
    list.activeQuest->descId = descId;
    list.activeQuest->conditionProgress = protocol::List<int32_t>(progress);
    list.completedQuests = protocol::List<int32_t>(completed);
    return list;
}

class QuestCollectionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterClientTypes();
        // The front end outlives a suite, so it is created only when no earlier suite in the same
        // process has done so.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        for (const auto& [id, objectives] : std::vector<std::pair<int32_t, int>>{{kChapter, 2}, {kNext, 1}}) {
            auto quest = std::make_shared<QuestDesc>();
            quest->id = id;
            // The one number serves as both the count of objectives and the target of each.
            // kChapter gets two objectives of 2, so {1, 2} leaves it open and {2, 2} finishes it;
            // kNext gets one objective of 1.
            for (int i = 0; i < objectives; ++i) {
                auto condition = std::make_shared<ConditionItemPickup>();
                condition->targetCount = objectives;
                quest->conditions.push_back(condition);
            }
            FrontEnd::Instance()->DesignDB().Register(quest);
        }
    }
    void SetUp() override {
        // The hook is static and the replacement captures this fixture, so the old one is kept
        // here for TearDown to put back. Left in place, it would point at a destroyed fixture.
        installedRequest = Journal::RequestCompleteChapter;
        // Reads lastCompletedQuest at the moment of the request, so a step "complete 81931" also
        // proves that the field was set before the request was made.
        Journal::RequestCompleteChapter = [this] { steps.push_back("complete " + std::to_string(Game::Journal().lastCompletedQuest)); };
        Game::IsSceneSyncCompleted().Set();
    }
    void TearDown() override {
        Journal::RequestCompleteChapter = installedRequest;
        Game::IsSceneSyncCompleted().Unset();
        // The models are global, so they are replaced by fresh ones. Otherwise the next test would
        // start with this test's chapter and lastCompletedQuest.
        Game::Journal() = Journal();
        Game::DailyQuests() = DailyQuests();
    }
    // Listens only for the length of one update. The event writes into the same steps as the
    // completion hook, which makes their relative order visible.
    void Receive(const protocol::JournalQuestListResponseModule& list) {
        EventSubscription updated = testing::TestIsolation::Listen<TolvanEvent::OnJournalQuestsUpdate>([this] { steps.push_back("updated"); });
        Game::Journal().Update(list);
    }

    std::vector<std::string> steps;
    std::function<void()> installedRequest;
};

// The middle entry carries three values for a quest of two objectives. Its lookup sets 2 and 1,
// then logs index 2 and still returns a record, unlike an array given whole to
// Quest::SetTaskProgress, which sets nothing when it is too long.
TEST_F(QuestCollectionsTest, ADailyRecordIsBuiltPerLookupWithTheEntrysIndexAndWhatFits) {
    testing::LogCapture log;
    DailyQuests& dailies = Game::DailyQuests();
    dailies.Update(protocol::DailyQuestListResponseModule({
        protocol::DailyQuestEntryModule(kNext, false, protocol::List<int32_t>(std::vector<int32_t>{0})),
        protocol::DailyQuestEntryModule(kChapter, true, protocol::List<int32_t>(std::vector<int32_t>{2, 1, 7})),
        protocol::DailyQuestEntryModule(kUnknown, false, protocol::List<int32_t>())}));
    const std::optional<Quest> second = dailies.GetQuest(1);
    ASSERT_TRUE(second.has_value());
    // The record's Id is the entry's place in the list, not the desc id 81931.
    EXPECT_EQ(second->Id, 1);
    EXPECT_EQ(second->StartTime, -1);
    EXPECT_EQ(second->SubTasks[0]->GetProgress(), 2);
    EXPECT_EQ(second->SubTasks[1]->GetProgress(), 1) << "what fits is set one by one";
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"Trying to update progress for quest with descId 81931, but the task index 2 is not valid"});
    // Cleared so that the count below covers just the three failing lookups, one error for each.
    log.Clear();
    EXPECT_FALSE(dailies.GetQuest(2).has_value()) << "an unknown quest";
    EXPECT_FALSE(dailies.GetQuest(3).has_value()) << "beyond the entries";
    EXPECT_FALSE(dailies.GetQuest(-1).has_value());
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 3u);
    const std::optional<Quest> again = dailies.GetQuest(1);
    ASSERT_TRUE(again.has_value());
    // Both records are still alive here, so two different addresses do mean two separate objects.
    EXPECT_NE(again->SubTasks[0].get(), second->SubTasks[0].get()) << "every lookup builds a new record";
}

TEST_F(QuestCollectionsTest, AFinishedChapterAsksForItsCompletionOnceThenTheUpdateIsPosted) {
    EXPECT_FALSE(Game::Journal().IsJournalQuestCompleted(kNext)) << "before the first message";
    // The first objective stands at 1 of 2, so the chapter is running and only the update is
    // posted.
    Receive(JournalList(kChapter, {1, 2}));
    EXPECT_EQ(steps, std::vector<std::string>{"updated"});
    EXPECT_EQ(Game::Journal().lastCompletedQuest, 0);
    ASSERT_NE(Game::Journal().ActiveChapter(), nullptr);
    EXPECT_EQ(Game::Journal().ActiveChapter()->GetQuestState(), QuestState::Running);

    // The same message is sent twice. The first copy completes the chapter and adds two steps, the
    // second adds none, so with the earlier "updated" there are three in all.
    Receive(JournalList(kChapter, {2, 2}, {kNext}));
    Receive(JournalList(kChapter, {2, 2}, {kNext}));
    EXPECT_EQ(steps, (std::vector<std::string>{"updated", "complete 81931", "updated"}))
        << "the same finished chapter asks nothing and posts nothing again";
    EXPECT_TRUE(Game::Journal().IsJournalQuestCompleted(kNext));

    // A different chapter that arrives already finished, at 1 of 1, asks for its completion again.
    // The request comes second to last, before the update.
    Receive(JournalList(kNext, {1}));
    EXPECT_EQ(steps.back(), "updated");
    EXPECT_EQ(steps[steps.size() - 2], "complete 81932");
}

// The single error counted below belongs to the unknown id alone: a descId of 0 is a normal state
// and logs nothing. Both messages still post their update.
TEST_F(QuestCollectionsTest, NoChapterOrAnUnknownOneShowsNoChapter) {
    testing::LogCapture log;
    Receive(JournalList(0, {}, {kChapter}));
    EXPECT_EQ(Game::Journal().ActiveChapter(), nullptr);
    EXPECT_FALSE(Game::Journal().activeQuestModule.has_value());
    EXPECT_TRUE(Game::Journal().IsJournalQuestCompleted(kChapter));
    Receive(JournalList(kUnknown, {1}));
    EXPECT_EQ(Game::Journal().ActiveChapter(), nullptr);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
    EXPECT_EQ(steps, (std::vector<std::string>{"updated", "updated"}));
    // Three values for two objectives are refused as a whole, so none reaches its target of 2. The
    // third step is therefore another "updated" and no completion is asked for.
    Receive(JournalList(kChapter, {2, 2, 2}));
    EXPECT_EQ(steps.size(), 3u) << "a progress array that does not fit leaves the chapter open";
}

}  // namespace
}  // namespace tolvan
