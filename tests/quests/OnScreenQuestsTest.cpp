// The quest column of the head-up display over the shipped templates: portraits in their
// order, the popout a finished objective opens and its time-out, the completion that holds
// back new portraits, and the rows' amounts and quick-help buttons.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "protocol/QuestListResponseModule.h"
#include "quests/QuestEntries.h"
#include "quests/Quests.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/hud/OnScreenQuestPopout.h"
#include "quests/hud/OnScreenQuestPopoutItem.h"
#include "quests/hud/OnScreenQuestPortrait.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialHacks.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/OnScreenQuests.h"
#include "ui/kernel/UiCatalogue.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

// Feeds quest lists into the global quest model and reads back the portraits, popouts and rows
// that the head-up display builds from them. Three quests are registered once for the suite, and a
// test picks among them by sending progress numbers, one per condition in the order registered
// here. Receive passes such a list on and steps a frame, after which Column, Portrait and Open
// inspect the result. The model, the tutorial switches and the current popout are global, so
// TearDown resets them between tests.
constexpr int32_t kBake = 480101;     // bring 2 wheat, then 3 wheat
constexpr int32_t kHarvest = 480102;  // harvest 5 times
constexpr int32_t kTalk = 480103;     // a conversation

// Only builds the desc. The caller registers it, and can set further fields first, as the suite
// does with the required level.
std::shared_ptr<QuestDesc> Quest(int32_t id, std::vector<std::shared_ptr<Condition>> conditions) {
    auto quest = std::make_shared<QuestDesc>();
    quest->id = id;
    quest->locaName = "quest." + std::to_string(id);
    quest->conditions = std::move(conditions);
    return quest;
}

// C must derive from Condition and have both target fields, which are set through the concrete
// type before the pointer is converted to the base.
template <class C>
std::shared_ptr<Condition> Objective(int32_t target, int32_t count) {
    auto condition = std::make_shared<C>();
    condition->targetDescId = target;
    condition->targetCount = count;
    return condition;
}

using testing::QuestEntry;

class OnScreenQuestsTest : public testing::PopupTest {
protected:
    // Hides the base's static function of the same name, so it has to call it itself, and does so
    // before asking FrontEnd for the DesignDB.
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        db.Register(Quest(kBake, {Objective<ConditionItemPickup>(testing::Wheat, 2),
                                  Objective<ConditionItemPickup>(testing::Wheat, 3)}));
        auto harvest = Quest(kHarvest, {Objective<ConditionInteraction>(0, 5)});
        harvest->requiredLevel = 4;
        db.Register(harvest);
        db.Register(Quest(kTalk, {Objective<ConditionDialogue>(0, 1)}));
    }
    void SetUp() override {
        PopupTest::SetUp();
        Game::IsSceneSyncCompleted().Set();
        column = manager->Catalogue().OnScreenQuests.Instance().Get();
        // A fatal failure here makes gtest skip the test body, so the tests use column without
        // checking it again.
        ASSERT_NE(column, nullptr);
    }
    void TearDown() override {
        // Assigning an empty model drops the quests of the finished test, which the next one would
        // otherwise start with.
        Game::Quests() = Quests();
        TutorialHacks::Reset();
        OnScreenQuestPopout::CurrentPopout = {};
        Game::IsSceneSyncCompleted().Unset();
        PopupTest::TearDown();
    }
    // The list is the whole state, not an addition: a quest that was in the previous list and is
    // missing from this one has ended.
    void Receive(std::vector<protocol::QuestModule> entries) {
        protocol::QuestListResponseModule list;
        for (auto& entry : entries) list.quests.push_back(std::move(entry));
        Game::Quests().Update(list);
        Step(0.1);
    }
    // The quest desc ids of the portraits, top first.
    std::vector<int32_t> Column() const {
        std::vector<int32_t> ids;
        // Child order in the grid is the order on screen. A missing grid gives an empty result,
        // and children without a portrait or a quest are skipped.
        engine::Transform* grid = column->questPortraitGrid.Get();
        for (int i = 0; grid != nullptr && i < grid->childCount(); ++i) {
            const auto* portrait = grid->GetChild(i)->gameObject()->GetComponent<OnScreenQuestPortrait>();
            if (portrait != nullptr && portrait->quest)
                ids.push_back(portrait->quest->Desc->id);
        }
        return ids;
    }
    OnScreenQuestPortrait* Portrait(int32_t descId) const {
        // The map's keys are descs, so the id is found by a scan. The result is null when the
        // quest has no portrait, which tests use to show that one is absent.
        for (const auto& [desc, portrait] : column->activePortraitsByQuestId)
            if (desc->id == descId) return portrait.Get();
        return nullptr;
    }
    // A popout that is still shown but already closing counts as closed, and so does a null
    // portrait or popout.
    static bool Open(const OnScreenQuestPortrait* portrait) {
        const OnScreenQuestPopout* popout = portrait != nullptr ? portrait->questPopout.Get() : nullptr;
        return popout != nullptr && popout->IsShown && !popout->IsClosing;
    }

    OnScreenQuests* column = nullptr;
};

TEST_F(OnScreenQuestsTest, PortraitsStandInTheirOrderAndTheColumnScrollsFromTwoQuests) {
    Receive({QuestEntry(kHarvest, {0})});
    EXPECT_EQ(Column(), std::vector<int32_t>{kHarvest});
    ASSERT_NE(column->scrollRect.Get(), nullptr);
    EXPECT_FALSE(column->scrollRect->enabled());

    // A conversation stands first; the rest by label, then the higher required level.
    Receive({QuestEntry(kHarvest, {0}), QuestEntry(kBake, {0, 0}), QuestEntry(kTalk, {0})});
    EXPECT_TRUE(column->scrollRect->enabled());
    const std::vector<int32_t> order = Column();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], kTalk);
    // Harvest was given required level 4 and still stands below Bake, because the label is
    // compared before the level.
    EXPECT_EQ(order[1], kBake);
    EXPECT_EQ(order[2], kHarvest);
    EXPECT_TRUE(Portrait(kTalk)->dialogueNotification->activeSelf());
}

TEST_F(OnScreenQuestsTest, AFinishedObjectiveOpensThePopoutAFrameLaterAndItClosesAfterThreeSeconds) {
    Receive({QuestEntry(kBake, {0, 0})});
    OnScreenQuestPortrait* bake = Portrait(kBake);
    ASSERT_NE(bake, nullptr);
    EXPECT_FALSE(Open(bake));  // during the tutorial nothing opens by itself

    // 2 of 2 finishes the first objective, while 1 of 3 leaves the second open, so one row shows
    // as complete and the other as missing.
    Receive({QuestEntry(kBake, {2, 1})});
    // Receive has already stepped once; the popout needs this further frame to open.
    Step(0.1);
    EXPECT_TRUE(Open(bake));
    const OnScreenQuestPopout* popout = bake->questPopout.Get();
    ASSERT_EQ(popout->popoutItems.size(), 2u);
    EXPECT_TRUE(popout->popoutItems[0]->amountComplete->gameObject()->activeSelf());
    EXPECT_EQ(popout->popoutItems[1]->amountMissing->text(), "1/3");
    // Slightly longer than the three seconds, so the time-out has passed when the popout is
    // checked.
    Frames(3.2);
    EXPECT_FALSE(Open(bake));

    // A tutorial step may keep it open.
    TutorialHacks::DisableQuestPoputTimeout = true;
    bake->DisplayPopout();
    // Longer than the wait that closed the popout above, so only the switch can explain that it is
    // still open.
    Frames(4.0);
    EXPECT_TRUE(Open(bake));
}

TEST_F(OnScreenQuestsTest, AFinishedQuestPlaysItsCompletionAndHoldsBackNewPortraits) {
    // Both objectives are met, the second with 7 of 3, but the quest is still listed, so its
    // completion does not start yet.
    Receive({QuestEntry(kBake, {2, 3 + 4})});
    OnScreenQuestPortrait* bake = Portrait(kBake);
    ASSERT_NE(bake, nullptr);
    // More progress than asked shows the target on both sides.
    EXPECT_EQ(bake->questPopout->popoutItems[1]->amountComplete->text(), "3/3");

    // Leaving Bake out ends it and starts its completion. Harvest arrives in the same list and
    // gets no portrait until that is over.
    Receive({QuestEntry(kHarvest, {0})});
    EXPECT_TRUE(Open(bake));
    EXPECT_TRUE(bake->questPopout->isQuestComplete);
    EXPECT_FALSE(bake->portraitButton->interactable());
    EXPECT_EQ(Portrait(kHarvest), nullptr);
    // Outlasts the completion, after which Bake's portrait is gone and the held-back Harvest takes
    // its place.
    Frames(3.6);
    EXPECT_EQ(Column(), std::vector<int32_t>{kHarvest});

    // A conversation that ends goes at once, without a completion.
    Receive({QuestEntry(kHarvest, {0}), QuestEntry(kTalk, {0})});
    // Only the conversation is missing now. The single step inside Receive is enough to remove its
    // portrait, with no animation to wait for.
    Receive({QuestEntry(kHarvest, {0})});
    EXPECT_FALSE(column->waitingForCompletedQuestAnimation);
    EXPECT_EQ(Portrait(kTalk), nullptr);
}

TEST_F(OnScreenQuestsTest, RowsOfferQuickHelpOnlyWhereTheObjectiveHasItAndRegisterForTheTutorial) {
    Receive({QuestEntry(kHarvest, {1}), QuestEntry(kTalk, {0})});
    OnScreenQuestPortrait* harvest = Portrait(kHarvest);
    ASSERT_NE(harvest, nullptr);
    // Opened by hand, since 1 of 5 finishes no objective that would open it.
    harvest->DisplayPopout();
    const OnScreenQuestPopoutItem* row = harvest->questPopout->popoutItems.at(0).Get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->quickHelpIcon->activeSelf());
    // The identifier ends in the quest's id and the row's index, here kHarvest and row 0, so these
    // literals must change along with the constant.
    EXPECT_NE(Game::TutorialManager().UiRegistry.GetElementByIdentifier("QuestLogUi.QuickHelp.480102.0"), nullptr);
    EXPECT_NE(Game::TutorialManager().UiRegistry.GetElementByIdentifier("QuestLogUi.Quest.480102"), nullptr);
    EXPECT_NE(Game::TutorialManager().UiRegistry.GetElementByIdentifier("HUD.QuestLogButton"), nullptr);

    // A conversation has no popout: its dialog is what opens.
    OnScreenQuestPortrait* talk = Portrait(kTalk);
    ASSERT_NE(talk, nullptr);
    talk->DisplayPopout();
    EXPECT_FALSE(Open(talk));
}

}  // namespace
}  // namespace tolvan
