// Tutorial steps that tie a tutorial to its quest and to the interface: the lock that lets
// the player use only the quest's targets and follows its progress, the text-only condition
// requests, design records marked as seen and given back, analytics steps, rewinding on an
// event, UI elements switched until the end, and what an ending undoes even for steps the
// tutorial never reached.

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "orders/Cargoboards.h"
#include "protocol/TextOnlyQuestConditionRequestModule.h"
#include "quests/DescProgression.h"
#include "quests/Quests.h"
#include "quests/conditions/ItemConditions.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialElementTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/Tutorials.h"
#include "tutorial/elements/QuestPopoutHooks.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {
namespace {

// Adds a quest with interaction targets, a way to report its progress, and a view of the condition
// requests that were sent.
class TutorialQuestFlowElementsTest : public testing::TutorialElementTest {
protected:
    void TearDown() override {
        // The hooks are shared, and tests store lambdas in them that refer to their own local
        // variables. They must be emptied before the base class ends a tutorial still running,
        // since an ending can call the close hook after those variables are gone.
        QuestPopoutHooks::OpenQuestPopout() = nullptr;
        QuestPopoutHooks::CloseCurrentQuestPopout() = nullptr;
        TutorialElementTest::TearDown();
    }
    LockManager& Locks() const { return Game::LockManager(); }
    // Gives the record ids of the recorded requests in the order they were sent, so a case can
    // compare count, ids and order at once.
    std::vector<int32_t> TextOnlyRequests() const {
        std::vector<int32_t> ids;
        for (const auto* request : sender.Sent<protocol::TextOnlyQuestConditionRequestModule>())
            ids.push_back(request->descId);
        return ids;
    }
    // The quest wants one interaction with 3001 and two with 3002. Progress lists passed to
    // ListQuest follow this order.
    static std::shared_ptr<QuestDesc> InteractionQuest(int32_t id) {
        auto quest = Quest(id);
        for (const auto& [target, count] : {std::pair{3001, 1}, std::pair{3002, 2}}) {
            auto interaction = std::make_shared<ConditionInteraction>();
            interaction->targetDescId = target;
            interaction->targetCount = count;
            quest->conditions.push_back(interaction);
        }
        return quest;
    }
    // Reports progress as a quest list response would. Entry i counts towards condition i, so {1,
    // 2} finishes the quest from InteractionQuest.
    static void ListQuest(int32_t id, std::vector<int32_t> progress) {
        protocol::QuestListResponseModule list;
        list.quests.push_back(protocol::QuestModule(id, std::move(progress)));
        Game::Quests().Update(list);
    }
};

// A target is open while its progress is below its count. {0, 1} leaves both open (0 of 1, 1 of
// 2), {1, 1} leaves 3002, and {1, 2} leaves none.
TEST_F(TutorialQuestFlowElementsTest, TheQuestLockAllowsOnlyTheOpenInteractionTargetsAndFollowsProgress) {
    Start(R"({"$type": "Tolvan.LockInteractionToQuestConditionsAddonElement"})", InteractionQuest(71001));
    EXPECT_TRUE(Locks().LockAll) << "everything stays locked while the quest is not listed";

    ListQuest(71001, {0, 1});
    EXPECT_FALSE(Locks().LockAll);
    EXPECT_EQ(Locks().WorldLockToDescId, (std::vector<int32_t>{3001, 3002}));
    ListQuest(71001, {1, 1});
    EXPECT_EQ(Locks().WorldLockToDescId, (std::vector<int32_t>{3002}));
    ListQuest(71001, {1, 2});
    EXPECT_TRUE(Locks().WorldLockToDescId.empty()) << "a finished quest locks nothing";
    EXPECT_FALSE(Locks().LockAll);

    // Reopens both targets, so that the ending has locks to release; after a finished quest the
    // checks below would hold by themselves.
    ListQuest(71001, {0, 0});
    End();
    EXPECT_TRUE(Locks().WorldLockToDescId.empty());
    EXPECT_FALSE(Locks().LockAll);
}

// The two steps treat 0 differently. The completing step sends 0 as it stands and sends nothing
// when the field is absent, while the claiming step takes 0 or -1 as the tutorial's own quest,
// 71001. An override of 71999, which is neither registered nor active here, sends nothing.
TEST_F(TutorialQuestFlowElementsTest, TextOnlyRequestsGoOutForTheQuestsTheStepsName) {
    struct Case {
        const char* record;
        std::vector<int32_t> sent;
    };
    Game::Tutorials().ActiveTutorialQuests = {71001};
    const auto quest = Quest(71001);
    for (const Case& c : {
             Case{R"({"$type": "Tolvan.QuestCompleteOnlyAddonElement"})", {}},
             Case{R"({"$type": "Tolvan.QuestCompleteOnlyAddonElement", "questDescId": 0})", {0}},
             Case{R"({"$type": "Tolvan.ClaimQuestAddonElement", "overrideQuestDescId": 0})", {71001}},
             Case{R"({"$type": "Tolvan.ClaimQuestAddonElement", "overrideQuestDescId": -1})", {71001}},
             Case{R"({"$type": "Tolvan.ClaimQuestAddonElement", "overrideQuestDescId": 71999})", {}},
         }) {
        SCOPED_TRACE(c.record);
        // Requests of the previous case are dropped, so each expectation covers one record.
        sender.sent.clear();
        Start(c.record, quest);
        EXPECT_EQ(TextOnlyRequests(), c.sent);
        // Ends the tutorial before the next Start, which overwrites the fixture's handle to it.
        End();
    }
}

// 5001 has no mark, so it goes from 0 to 1 and back to 0 at the end. 5002 already stands at 2: it
// must not be lowered to 1, and the restoring must not touch it either.
TEST_F(TutorialQuestFlowElementsTest, SeenMarksRaiseOnlyUnseenRecordsAndComeBackWhenAsked) {
    DescProgression& progression = Game::DescProgression();
    progression.SetDesc(5002, 2);
    Start(R"({"$type": "Tolvan.SetAsSeenAddonElement", "descIds": [5001, 5002], "restoreOnDeactivate": true})",
          Quest(71001));
    EXPECT_EQ(progression.GetValue(5001), 1);
    EXPECT_EQ(progression.GetValue(5002), 2) << "a cleared record stays cleared";
    End();
    EXPECT_EQ(progression.GetValue(5001), 0);
    EXPECT_EQ(progression.GetValue(5002), 2);
}

// Three of the four crates are filled, so the number is 2 + 3 * 1 = 5 and the name "tut_pierTap5".
// The quest's name is put in front unless a step turns that off, as "Bare" does. None of the three
// steps waits, so one Start runs them in order.
TEST_F(TutorialQuestFlowElementsTest, TheCargoPierStepCountsTheFilledCratesIntoItsName) {
    using State = protocol::CargoEntryModule::CargoState;
    protocol::CargoModule boat;
    for (State state : {State::FILLED, State::EMPTY, State::FILLED, State::FILLED}) {
        protocol::CargoEntryModule crate;
        crate.state = state;
        boat.slots.push_back(crate);
    }
    Game::Cargoboards().Data.Cargos = {boat};
    Start(R"({"$type": "Tolvan.TrackTradePierStepAddonElement", "startingTap": 2, "incrementTapBy": 1},
             {"$type": "Tolvan.TrackAddonElement", "trackingName": "Done"},
             {"$type": "Tolvan.TrackAddonElement", "trackingName": "Bare", "useQuestNameAsPrefix": false})",
          Quest(71001, "tut_pier"));
    EXPECT_EQ(EventParams("uiInteraction", "UIName"),
              (std::vector<std::string>{"tut_pierTap5", "tut_pierDone", "Bare"}));
}

// The first run tracks "qA" once and each of the two posts rewinds and tracks it again, three in
// all. The second post shows that the step still listens after it has been rewound and run anew.
TEST_F(TutorialQuestFlowElementsTest, AnEventRewindsTheTutorialEachTimeItIsPosted) {
    Start(R"({"$type": "Tolvan.TrackAddonElement", "trackingName": "A"},
             {"$type": "Tolvan.ResetToAddonOnEventPostAddonElement", "eventName": "SurveyUpdate",
              "resetToAddonElementOnWrongInteraction": {"$path": "", "$type": "Tolvan.TrackAddonElement"}})",
          Quest(71001, "q"));
    EXPECT_EQ(Current(), 1);
    for (int post = 1; post <= 2; ++post) {
        Game::EventBus().Post<TolvanEvent::SurveyUpdate>();
        EXPECT_EQ(Current(), 1) << "rewound and run forward again";
    }
    EXPECT_EQ(EventParams("uiInteraction", "UIName"), (std::vector<std::string>{"qA", "qA", "qA"}));
}

// The name differs from the event used in the test above by its case alone, so event names are
// matched case-sensitively.
TEST_F(TutorialQuestFlowElementsTest, AnEventNameThatIsNotAnEventIsLoggedAndIgnored) {
    testing::LogCapture log;
    Start(R"({"$type": "Tolvan.ResetToAddonOnEventPostAddonElement", "eventName": "surveyupdate"})", Quest(71001));
    EXPECT_TRUE(log.AnyContains("ResetToAddonOnEventPostAddonElement: Could not find event by name: surveyupdate"));
}

// The delay of 9 seconds keeps the tutorial at its first step, so neither of the other two steps
// ever starts; their undoing has to come from the ending itself.
TEST_F(TutorialQuestFlowElementsTest, AnEndingUndoesTheStepsItNeverReachedWhereTheyAskForIt) {
    int closed = 0;
    QuestPopoutHooks::CloseCurrentQuestPopout() = [&closed] { ++closed; };
    // Set by hand, because the locking step is never reached. The ending must clear the lock even
    // though that step did not set it.
    Locks().LockAll = true;
    Start(R"({"$type": "Tolvan.DelayAddonElement", "delaySeconds": 9},
             {"$type": "Tolvan.LockAllAddonElement"},
             {"$type": "Tolvan.CloseQuestBubbleAddonElement", "CloseBubbleOnAddonDeactivated": true})",
          Quest(71001));
    End();
    EXPECT_FALSE(Locks().LockAll);
    // The ending may close the popout more than once, so the check asks for at least one call.
    EXPECT_GE(closed, 1) << "the popout closes at the end although the step never ran";
}

// The listening step does not wait, so Start goes on to the second step, which opens the popout
// for the first time. The posted event then opens it again through the listener, which has to be
// gone after End.
TEST_F(TutorialQuestFlowElementsTest, ARefusedTapOpensTheQuestsPopout) {
    std::vector<int32_t> opened;
    QuestPopoutHooks::OpenQuestPopout() = [&opened](const QuestDesc& quest) { opened.push_back(quest.id); };
    // Registered so that both steps can find the quest by its id; the tutorial itself belongs to
    // 71001.
    Quest(71002);
    Start(R"({"$type": "Tolvan.OnInteractionNotAllowedAddonElement", "questDescId": {"Enabled": true, "Value": 71002}},
             {"$type": "Tolvan.OpenQuestBubbleAddonElement", "questDescId": 71002})",
          Quest(71001));
    EXPECT_EQ(opened, (std::vector<int32_t>{71002}));
    Game::EventBus().Post<TolvanEvent::OnInteractionNotAllowed>();
    EXPECT_EQ(opened, (std::vector<int32_t>{71002, 71002}));
    End();
    Game::EventBus().Post<TolvanEvent::OnInteractionNotAllowed>();
    EXPECT_EQ(opened.size(), 2u) << "no longer listening after the end";
}

// The step starts before its element exists and must still switch it off on registration. The
// button was active before that, so active is the state to return to.
TEST_F(TutorialQuestFlowElementsTest, ASwitchedUiElementGetsItsOwnStateBackAtTheEnd) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    Start(
        R"({"$type": "Tolvan.EnableUiElementAddonElement", "uiElementIdentifier": "HUD.Test", "enableElement": false})",
        Quest(71001));
    Game::TutorialManager().UiRegistry.RegisterIdentifier("HUD.Test", *button);
    EXPECT_FALSE(button->activeSelf()) << "switched when it registered";
    End();
    EXPECT_TRUE(button->activeSelf());
    // The button was registered directly by this test, so it is also taken out of the registry
    // here.
    Game::TutorialManager().UiRegistry.UnregisterIdentifier("HUD.Test", *button, true);
}

}  // namespace
}  // namespace tolvan
