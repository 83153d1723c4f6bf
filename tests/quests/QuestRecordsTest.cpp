// Quest records and the quest list: the derived state, progress arrays and single counters
// with their refusals, and the rebuilt list that announces unfinished quests that left it
// (goods-quests by the stock they had), queues their outro dialog and keeps duplicates.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/events/EventSubscription.h"
#include "production/Storage.h"
#include "protocol/QuestListResponseModule.h"
#include "quests/Quests.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/QuestEntries.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kItem = 20921;
constexpr int32_t kTwoTasks = 81921;    // pick up 3, then a text
constexpr int32_t kNoTasks = 81922;
constexpr int32_t kGoods = 81923;       // hold 2 items
constexpr int32_t kWithOutro = 81924;   // pick up 1; outro dialog 88921
constexpr int32_t kEmptySlot = 81925;   // an empty entry, then pick up 1
constexpr int32_t kUnknown = 99921;

// The pick-up objective reaches its goal by the progress the server sends, not by the stock held,
// in contrast to the goods objective of kGoods.
std::shared_ptr<Condition> Pickup(int32_t count) {
    auto condition = std::make_shared<ConditionItemPickup>();
    condition->targetDescId = kItem;
    condition->targetCount = count;
    return condition;
}

using testing::QuestEntry;

// Keeps the entries in the given order, duplicates included, since the tests check both.
protocol::QuestListResponseModule List(std::vector<protocol::QuestModule> entries) {
    protocol::QuestListResponseModule list;
    for (auto& entry : entries) list.quests.push_back(std::move(entry));
    return list;
}

class QuestRecordsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterClientTypes();
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto item = std::make_shared<ItemDesc>();
        item->id = kItem;
        db.Register(item);
        auto text = std::make_shared<ConditionTextOnly>();
        text->targetCount = 1;
        auto goods = std::make_shared<ConditionItemSilo>();
        goods->targetDescId = kItem;
        goods->targetCount = 2;
        // The null condition of kEmptySlot is deliberate: progress arrays are matched by position,
        // so the record has to keep a slot for it. kNoTasks has no conditions at all.
        const std::vector<std::pair<int32_t, std::vector<std::shared_ptr<Condition>>>> quests = {
            {kTwoTasks, {Pickup(3), text}}, {kNoTasks, {}}, {kGoods, {goods}}, {kWithOutro, {Pickup(1)}},
            {kEmptySlot, {nullptr, Pickup(1)}}};
        for (const auto& [id, conditions] : quests) {
            auto quest = std::make_shared<QuestDesc>();
            quest->id = id;
            quest->conditions = conditions;
            // Only this quest has an outro, so a queued dialog can be traced to it alone.
            if (id == kWithOutro) quest->outroDialogDescId = 88921;
            db.Register(quest);
        }
        // The first lookup of an unknown id tries the index once and logs its absence here,
        // not inside a test that counts errors.
        (void)db.GetById<QuestDesc>(kUnknown);
    }
    void SetUp() override {
        // The hook is static and its replacement captures this fixture, so the original is kept
        // and put back in TearDown before the fixture goes away.
        installedOutro = Quests::QueueOutroDialog;
        Quests::QueueOutroDialog = [this](const QuestDesc& quest) { outros.push_back(quest.id); };
    }
    void TearDown() override {
        Quests::QueueOutroDialog = installedOutro;
        Game::Quests() = Quests();
        // Empties the stock as well. Items left over would let a goods quest in a later test count
        // as finished.
        Game::Items().Update({}, 0, 0);
    }

    // Builds a record outside Game::Quests(), so the tests of single records leave the active list
    // alone. The id must be registered.
    static Quest Record(int32_t descId) { return Quest(1, FrontEnd::Instance()->DesignDB().GetById<QuestDesc>(descId), 0); }

    // Every removal and the update, in the order they were posted.
    std::vector<std::string> Posted(const protocol::QuestListResponseModule& list) {
        // Both events write into one list, so the result shows their order and not just that they
        // came.
        std::vector<std::string> posted;
        EventSubscription removed = testing::TestIsolation::Listen<TolvanEvent::OnFinishedQuestRemoval>(
            [&](int32_t descId) { posted.push_back("removed " + std::to_string(descId)); });
        // Reads the size of Active while the event is being handled. The number in "updated 3"
        // therefore proves that the list was already rebuilt when the update was posted.
        EventSubscription updated = testing::TestIsolation::Listen<TolvanEvent::QuestsUpdated>(
            [&] { posted.push_back("updated " + std::to_string(Game::Quests().Active.size())); });
        Game::Quests().Update(list);
        return posted;
    }

    std::vector<int32_t> outros;
    std::function<void(const QuestDesc&)> installedOutro;
};

TEST_F(QuestRecordsTest, TheStateFollowsTheSubTasks) {
    // For kTwoTasks the targets are 3 and 1: no progress is Accepted, any progress short of the
    // full set is Running, and {3, 1} meets all. A quest without conditions has nothing left to
    // meet. For kEmptySlot the 5 falls on the empty slot and counts for nothing, and with {0, 1}
    // that slot does not hold the quest back.
    const struct {
        int32_t quest;
        std::vector<int32_t> progress;
        QuestState state;
    } cases[] = {{kNoTasks, {}, QuestState::AllConditionsMet},     {kTwoTasks, {0, 0}, QuestState::Accepted},
                 {kTwoTasks, {1, 0}, QuestState::Running},         {kTwoTasks, {3, 0}, QuestState::Running},
                 {kTwoTasks, {3, 1}, QuestState::AllConditionsMet}, {kEmptySlot, {5, 0}, QuestState::Accepted},
                 {kEmptySlot, {0, 1}, QuestState::AllConditionsMet}};
    for (const auto& c : cases) {
        Quest quest = Record(c.quest);
        quest.SetTaskProgress(c.progress);
        EXPECT_EQ(quest.GetQuestState(), c.state) << c.quest << " at " << ::testing::PrintToString(c.progress);
        // One slot per condition, empty ones included, so an index means the same thing in the
        // progress, the conditions and the subtasks.
        EXPECT_EQ(quest.SubTasks.size(), quest.Desc->conditions.size());
    }
    EXPECT_EQ(Record(kEmptySlot).SubTasks[0], nullptr) << "the empty entry keeps its slot";
}

TEST_F(QuestRecordsTest, ProgressThatDoesNotFitIsRefusedWithItsReason) {
    testing::LogCapture log;
    Quest quest = Record(kTwoTasks);
    // A shorter array is accepted: it sets the first objective and leaves the second at 0.
    quest.SetTaskProgress(std::vector<int32_t>{2});
    EXPECT_EQ(quest.SubTasks[0]->GetProgress(), 2);
    EXPECT_EQ(quest.SubTasks[1]->GetProgress(), 0);
    // Three values for two objectives are refused before any is set, so the first stays at 2
    // instead of becoming 3. The message names the count of the array.
    quest.SetTaskProgress(std::vector<int32_t>{3, 1, 1});
    // The overload for a single counter takes the index first. Index 2 is one past the end and -1
    // lies before the start; both are refused with the index in the message.
    quest.SetTaskProgress(2, 1);
    quest.SetTaskProgress(-1, 1);
    EXPECT_EQ(quest.SubTasks[0]->GetProgress(), 2) << "a longer array sets nothing";
    EXPECT_EQ(quest.SubTasks[1]->GetProgress(), 0);
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{
                  "Trying to update progress for quest with descId 81921, but the task count 3 is not valid",
                  "Trying to update progress for quest with descId 81921, but the task index 2 is not valid",
                  "Trying to update progress for quest with descId 81921, but the task index -1 is not valid"}));
}

TEST_F(QuestRecordsTest, TheListIsRebuiltInTheServersOrderWithDuplicatesAndWithoutUnknownQuests) {
    testing::LogCapture log;
    // Four entries give three active quests: the unknown one is dropped with an error, and the
    // others close up in their order.
    EXPECT_EQ(Posted(List({QuestEntry(kTwoTasks, {1, 0}), QuestEntry(kUnknown, {}), QuestEntry(kNoTasks, {}), QuestEntry(kTwoTasks, {3, 1})})),
              std::vector<std::string>{"updated 3"});
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"Adding active quest with unknown descId: 99921"});
    const Quests& quests = Game::Quests();
    ASSERT_EQ(quests.Active.size(), 3u);
    EXPECT_EQ(quests.Active[0].Id, 1);
    EXPECT_EQ(quests.Active[0].StartTime, 0);
    // The lookup returns a pointer into Active. It must not be kept across an update, because an
    // update rebuilds the list.
    const Quest* byId = quests.TryGetActiveQuest(kTwoTasks);
    EXPECT_EQ(byId, &quests.Active[0]) << "the first of two";
    EXPECT_EQ(quests.TryGetActiveQuest(*quests.Active[0].Desc), byId);
    // Has the same id as the first active quest but is another object, so the lookup by desc must
    // compare the records themselves.
    QuestDesc lookalike;
    lookalike.id = kTwoTasks;
    EXPECT_EQ(quests.TryGetActiveQuest(lookalike), nullptr) << "the record itself, not its id";
    EXPECT_EQ(quests.TryGetActiveQuest(kUnknown), nullptr);
}

TEST_F(QuestRecordsTest, UnfinishedQuestsThatLeaveAreAnnouncedOnceAndQueueTheirOutro) {
    // Sets up two finished quests, kTwoTasks at 3 and 1 and kNoTasks with nothing to do, beside an
    // unfinished one that is listed twice.
    Posted(List({QuestEntry(kTwoTasks, {3, 1}), QuestEntry(kWithOutro, {0}), QuestEntry(kWithOutro, {0}), QuestEntry(kNoTasks, {})}));
    // One of the two kWithOutro entries is gone, but its desc is still in the new list, so this is
    // not a removal.
    EXPECT_EQ(Posted(List({QuestEntry(kWithOutro, {1})})), std::vector<std::string>{"updated 1"})
        << "finished quests leave quietly, a quest that stays is no removal";
    EXPECT_TRUE(outros.empty());
    // kWithOutro now leaves with its last known progress of 1 of 1, so it counts as finished and
    // goes without a removal or an outro.
    EXPECT_EQ(Posted(List({QuestEntry(kTwoTasks, {0, 0})})), std::vector<std::string>{"updated 1"})
        << "the quest that stayed was finished by then";
    // kTwoTasks was last listed at 0 and 0, so it leaves unfinished. Its removal is posted before
    // the update.
    EXPECT_EQ(Posted(List({})), (std::vector<std::string>{"removed 81921", "updated 0"}));
    Posted(List({QuestEntry(kWithOutro, {0}), QuestEntry(kWithOutro, {0})}));
    EXPECT_EQ(Posted(List({})), (std::vector<std::string>{"removed 81924", "updated 0"})) << "a desc twice, once";
    // One dialog in total: the duplicate adds no second one, and kTwoTasks was announced but has
    // no outro to queue.
    EXPECT_EQ(outros, std::vector<int32_t>{kWithOutro});
}

TEST_F(QuestRecordsTest, AGoodsQuestCountsAsFinishedByTheStockItHadWhenTheListCame) {
    // The server's progress stays at 0 throughout this test, so only the stock can make the quest
    // count as finished.
    Posted(List({QuestEntry(kGoods, {0})}));
    Game::Items().Update({{kItem, 2}}, 50, 0);
    EXPECT_EQ(Posted(List({})), std::vector<std::string>{"updated 0"});
    // This time the quest is listed while two items are held, and the stock drops to 1 before it
    // leaves. It is announced as unfinished, so what counts is the stock at the list that drops
    // the quest, not at the one that brought it.
    Posted(List({QuestEntry(kGoods, {0})}));
    Game::Items().Update({{kItem, 1}}, 50, 0);
    EXPECT_EQ(Posted(List({})), (std::vector<std::string>{"removed 81923", "updated 0"}));
}

TEST_F(QuestRecordsTest, TheRequiredGoodsAreTheGoodsObjectivesInOrder) {
    EXPECT_EQ(FrontEnd::Instance()->DesignDB().GetById<QuestDesc>(kGoods)->GetRequiredItems(),
              std::vector<DescAmount>{DescAmount(kItem, 2)});
    // Its first objective names the same item, but as a pick-up. Only goods objectives count as
    // required items.
    EXPECT_TRUE(FrontEnd::Instance()->DesignDB().GetById<QuestDesc>(kTwoTasks)->GetRequiredItems().empty());
}

}  // namespace
}  // namespace tolvan
