// The quest log on its shipped template, over the real orderboard, map-quest and
// description-progression models: what each tab lists and selects, the empty rows that
// stand in for missing orders, the countdown rows, and tab switches that leave no rows behind.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "net/time/ServerTime.h"
#include "orders/Orderboards.h"
#include "quests/DescProgression.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDetailsEntry.h"
#include "quests/ui/QuestLogEntry.h"
#include "quests/ui/QuestLogPopup.h"
#include "quests/ui/QuestLogTimer.h"
#include "support/TestBundles.h"
#include "ui/PopupTestSupport.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {
namespace {

constexpr int32_t kBoard = 420001;
// Handed to the popup in SetUp as its urgent orderboard, which is how the popup tells this board
// from kBoard.
constexpr int32_t kUrgent = 420077;
constexpr int32_t kOrderA = 460101;  // 2 wheat
constexpr int32_t kOrderB = 460102;  // 1 flour

// Reads the popup's template from the bundle in the app's source folder. A missing file fails in
// parse and a renamed asset in at(), both by throwing, so a test cannot go on with an empty
// template.
engine::Template ShippedQuestLog() {
    std::ifstream file(testing::TestBundles::AppSourceFolder() / "visualdb-uiprefabs-general.bundle.json");
    const nlohmann::json bundle = nlohmann::json::parse(file);
    return engine::Template(
        bundle.at("assets").at("Assets/GameDataVisuals/QuestLog/QuestLogPopup.asset").at("Template"));
}

// Builds an order with one goods objective and one reward of 30 coins, so a selected order fills
// exactly one row in each details container. Its locaName must match a key in Texts(), or the
// column would not show the names the tests expect.
std::shared_ptr<QuestDesc> Order(int32_t id, int32_t item, int32_t count) {
    auto quest = std::make_shared<QuestDesc>();
    quest->id = id;
    quest->locaName = "order." + std::to_string(id);
    quest->questType = QuestTypes::Order;
    auto condition = std::make_shared<ConditionItemSilo>();
    condition->targetDescId = item;
    condition->targetCount = count;
    quest->conditions = {condition};
    quest->rewards = {{testing::Coins, 30}};
    return quest;
}

// The order of the arguments differs from the module's, which takes the cooldown first. The
// defaults make an open slot: no cooldown and not finished.
protocol::OrderboardSlotEntryModule Slot(int32_t questDescId, int64_t cooldownEnd = 0, bool finished = false) {
    return protocol::OrderboardSlotEntryModule(cooldownEnd, questDescId, false, finished);
}

class QuestLogPopupTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        db.Register(Order(kOrderA, testing::Wheat, 2));
        db.Register(Order(kOrderB, testing::Flour, 1));
    }
    std::vector<StringPair> Texts() const override {
        std::vector<StringPair> texts = PopupTest::Texts();
        // Adds to the base fixture's texts instead of replacing them. The two order keys follow
        // the pattern that Order() builds from the ids.
        texts.insert(texts.end(), {{"order.460101", "Bread for the baker"},
                                   {"order.460102", "Flour sack"},
                                   {"quest_log.empty_orderboard", "No orders"},
                                   {"quest_log.empty_shipment_notaccepted", "Not accepted"},
                                   {"quest_log.empty_shipment_notonfarm", "Not here"},
                                   {"quest_log.remaining_time", "Resets in"}});
        return texts;
    }
    void SetUp() override {
        PopupTest::SetUp();
        popup = manager->CreateChild<QuestLogPopup>(ShippedQuestLog());
        ASSERT_NE(popup, nullptr);
        // Set before any test opens the popup. Without it the urgent tab would not know that
        // kUrgent is its board.
        popup->urgentOrderboardBuildingDesc = kUrgent;
    }
    void TearDown() override {
        Game::Orderboards() = Orderboards();
        // Also forgets which boards were seen. Otherwise the test of a board never seen could find
        // kBoard already marked by an earlier test.
        Game::DescProgression() = DescProgression();
        PopupTest::TearDown();
    }
    // Writes straight into the model without telling the popup, so a test must follow it with
    // Show() or OnAnyOrderboardDataChanged(). Passing seen as false only leaves the mark unset; it
    // does not take back one set earlier.
    static void Board(int32_t descId, std::vector<protocol::OrderboardSlotEntryModule> slots, int64_t reset = 0,
                      bool seen = true) {
        Game::Orderboards().Boards[descId] =
            protocol::OrderboardModule(descId, protocol::List<protocol::OrderboardSlotEntryModule>(slots), 0, 0, reset);
        if (seen) Game::DescProgression().SetDesc(descId, 1);
    }
    // A closed popup picks up its tab from preselectedTab while opening, whereas an open one has
    // to be switched with TabToggle. The step afterwards gives the interface time to run before
    // the rows are read.
    void Show(QuestLogTabs tab) {
        popup->preselectedTab = tab;
        if (!popup->IsShown) popup->Open();
        else popup->TabToggle(tab, true);
        Step(0.1);
    }
    // The left column, row by row: an entry's name, an empty row's text, or "timer".
    std::vector<std::string> Column() const {
        std::vector<std::string> rows;
        for (engine::Transform* child : popup->QuestContainer->children()) {
            // The order of the checks matters: the plain text comes last because it searches the
            // children too and would also match the texts inside an entry. A child that fits none
            // of the three is left out.
            if (child->gameObject()->GetComponent<QuestLogTimer>() != nullptr) rows.emplace_back("timer");
            else if (auto* entry = child->gameObject()->GetComponent<QuestLogEntry>())
                rows.push_back(entry->QuestName->text());
            else if (auto* text = child->gameObject()->GetComponentInChildren<TolvanText>())
                rows.push_back(text->text());
        }
        return rows;
    }
    QuestLogPopup* popup = nullptr;
};

// Only open slots are listed, in slot order; slot 0's entry is selected at once and shows
// its objectives and rewards, and an order whose goods are held is checked.
TEST_F(QuestLogPopupTest, TheOrderTabListsTheOpenOrdersAndSelectsSlotZero) {
    // One minute ahead in milliseconds, so the slot stays on cooldown for the whole test.
    const int64_t later = ServerTime::GetCurrentServerTime() + 60'000;
    struct Case {
        const char* what;
        std::vector<protocol::OrderboardSlotEntryModule> slots;
        std::vector<std::string> column;
        std::string title;
    };
    // In the first case slot 0 is cooling down and slot 2 holds no order, so only slot 1 is listed
    // and nothing is selected. The cases share one popup: the last one also shows that the title
    // and details selected by the second are cleared again.
    const std::vector<Case> cases = {
        {"only slot 1 open", {Slot(kOrderA, later), Slot(kOrderB), Slot(-1)}, {"Flour sack"}, ""},
        {"slot 0 open", {Slot(kOrderA), Slot(kOrderB, 0, true)}, {"Bread for the baker"}, "Bread for the baker"},
        {"no open slot", {Slot(kOrderA, 0, true)}, {"No orders"}, ""},
    };
    // Exactly the two wheat that kOrderA asks for, the smallest stock that earns the checkmark.
    Own({}, {{testing::Wheat, 2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board(kBoard, c.slots);
        Show(QuestLogTabs::Order);
        EXPECT_EQ(Column(), c.column);
        EXPECT_EQ(popup->QuestTitle->text(), c.title);
        EXPECT_EQ(popup->QuestConditionContainer->childCount(), c.title.empty() ? 0 : 1);
        EXPECT_EQ(popup->QuestRewardContainer->childCount(), c.title.empty() ? 0 : 1);
        if (!c.title.empty()) {
            auto* objective =
                popup->QuestConditionContainer->GetChild(0)->gameObject()->GetComponent<QuestDetailsEntry>();
            ASSERT_NE(objective, nullptr);
            EXPECT_TRUE(objective->Checkmark->activeSelf()) << "two wheat held";
        }
    }
}

TEST_F(QuestLogPopupTest, AnOrderboardNeverSeenShowsItsEmptyRowEvenWithOpenOrders) {
    // The order would be listed if the board had been seen, so only the missing mark can lead to
    // the empty row.
    Board(kBoard, {Slot(kOrderA)}, 0, false);
    Show(QuestLogTabs::Order);
    EXPECT_EQ(Column(), std::vector<std::string>{"No orders"});
}

// -1 means the trader waits for the shipment to be accepted; a reset in under a second means
// it is not on the farm; an hour away, a countdown and its open orders.
TEST_F(QuestLogPopupTest, TheUrgentTabFollowsTheTradersResetTime) {
    const int64_t now = ServerTime::GetCurrentServerTime();
    struct Case {
        const char* what;
        int64_t reset;
        std::vector<std::string> column;
    };
    // Times are in milliseconds: 500 is half a second, and the time spent running only shortens
    // it, so that case cannot rise to a full second. The value 3'600'000 is one hour, far from
    // running out during the test.
    const Case cases[] = {
        {"not accepted", -1, {"Not accepted"}},
        {"leaving", now + 500, {"Not here"}},
        {"an hour left", now + 3'600'000, {"timer", "Flour sack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The board is marked as seen and has an open order in each case, which leaves the reset
        // time as the only difference between the rows.
        Board(kUrgent, {Slot(kOrderB)}, c.reset);
        Show(QuestLogTabs::Urgent);
        EXPECT_EQ(Column(), c.column);
    }
}

// Each switch rebuilds the column; the orderboard's new data re-renders only its own tab.
TEST_F(QuestLogPopupTest, TabSwitchesAndBoardUpdatesLeaveNoRowsOfAnotherTab) {
    Board(kBoard, {Slot(kOrderA)});
    // With a reset of -1 the urgent tab shows one "Not accepted" row. That is the row that must be
    // gone once the order tab is back.
    Board(kUrgent, {Slot(kOrderB)}, -1);
    Show(QuestLogTabs::Order);
    Show(QuestLogTabs::Urgent);
    Show(QuestLogTabs::Order);
    EXPECT_EQ(Column(), std::vector<std::string>{"Bread for the baker"});
    popup->HandleSceneSynced();
    // With an hour left this board would give a countdown and "Flour sack". Neither may appear,
    // because the order tab is the one shown.
    Board(kUrgent, {Slot(kOrderB)}, ServerTime::GetCurrentServerTime() + 3'600'000);
    popup->OnAnyOrderboardDataChanged(kUrgent);
    EXPECT_EQ(Column(), std::vector<std::string>{"Bread for the baker"}) << "the urgent board is not shown";
    // The same board now offers another order. After the call for its id, the old row has to be
    // replaced and not merely joined by the new one.
    Board(kBoard, {Slot(kOrderB)});
    popup->OnAnyOrderboardDataChanged(kBoard);
    Step(0.1);
    EXPECT_EQ(Column(), std::vector<std::string>{"Flour sack"});
}

}  // namespace
}  // namespace tolvan
