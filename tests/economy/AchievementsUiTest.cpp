// The achievements window and its head-up button, on the shipped template: which level of
// each chain a tab shows, its pips, bar and claim button, the claim request, and the badge.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/Achievements.h"
#include "economy/records/AchievementConfigDesc.h"
#include "economy/ui/AchievementsHudButton.h"
#include "economy/ui/AchievementsUi.h"
#include "economy/ui/AchievementsUiElement.h"
#include "protocol/AchievementClaimRequestModule.h"
#include "support/AchievementMessages.h"
#include "tutorial/records/TutorialDataDesc.h"
#include "tutorial/ui/TutorialContextPopupUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/desc/DesignDBConstants.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

using testing::Counter;

// Opens the shipped achievements window over a known model and reads its tabs and rows, then
// follows a claim, the opening event, the head-up badge and the help button. The window reads the
// process-wide model, so a test normally calls List first and Open second. A later List reaches an
// open window too, and its rows change after the next frame. Clicks go through Tap, and requests
// are read back from the recording sender of the base fixture.
class AchievementsUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // Harvest chain 11 -> 12 -> 13 on tab 0, a login achievement on tab 1.
        Add(11, CounterType::HARVEST_OBJECTS, 10, 0);
        Add(12, CounterType::HARVEST_OBJECTS, 100, 11);
        // The last link of the chain also carries a special reward, set on the record after it has
        // been registered; Add returns the same shared object.
        Add(13, CounterType::HARVEST_OBJECTS, 500, 12)->specialRewards = {DescAmount(50002, 5)};
        Add(21, CounterType::LOGIN_UNIQUE_DAYS, 7, 0);
        auto config = std::make_shared<AchievementConfigDesc>();
        config->id = AchievementConfigDesc::DescId;
        // The chain's three records share tab 0 and should still yield a single row there.
        config->tabs = {{11, 0}, {12, 0}, {13, 0}, {21, 1}};
        FrontEnd::Instance()->DesignDB().Register(config);
        // The model outlives a test, so it is replaced by an empty one before and again after
        // each.
        Game::Achievements() = Achievements();
    }
    void TearDown() override {
        Game::Achievements() = Achievements();
        ShippedWindowTest::TearDown();
    }
    // The counter parameter is left at its default, so the harvest records agree in type and
    // parameter and form one chain.
    std::shared_ptr<AchievementDesc> Add(int32_t id, CounterType type, int32_t target, int32_t prerequisite) {
        auto desc = std::make_shared<AchievementDesc>();
        desc->id = id;
        desc->counterType = type;
        desc->counterValue = target;
        desc->prerequisite = prerequisite;
        FrontEnd::Instance()->DesignDB().Register(desc);
        return desc;
    }
    static void List(std::vector<protocol::AchievementModule> counters, std::vector<int32_t> completed) {
        Game::Achievements().UpdateAll(testing::AchievementList(std::move(counters), std::move(completed)));
    }
    AchievementsUi* Open() {
        AchievementsUi* window = manager->OpenElement<AchievementsUi>();
        // Several frames give the window time to finish opening and its tabs time to spawn their
        // rows before a test looks for them.
        for (int i = 0; i < 6; ++i) Step();
        return window;
    }
    // Goes by the tab's own index and not by its place in the list, and skips empty handles. Null
    // means there is no such tab.
    static AchievementsUiTab* Tab(AchievementsUi* window, int32_t index) {
        for (const auto& tab : window->tabs)
            if (tab && tab->Index() == index) return tab.Get();
        return nullptr;
    }
    // Searches the rows of all tabs by the record they show at the moment. The same row answers to
    // another id once its chain has moved on, so tests that follow a row keep the pointer.
    static AchievementsUiElement* Row(AchievementsUi* window, int32_t descId) {
        for (const auto& tab : window->tabs) {
            if (!tab) continue;
            for (const auto& row : tab->SpawnedAchievements())
                if (row && row->DescId == descId) return row.Get();
        }
        return nullptr;
    }
    // A pip counts as reached when it wears the row's colour for enabled levels, so the result
    // reads like the row from left to right.
    static std::vector<bool> Reached(const AchievementsUiElement& row) {
        std::vector<bool> reached;
        for (const auto& pip : row.levels) reached.push_back(pip->color() == row.enabledLevelColor);
        return reached;
    }
};

// Each chain shows its current level: the first open one, or a collected last one.
TEST_F(AchievementsUiTest, EachChainShowsItsCurrentLevelWithOnePipPerLevel) {
    struct Case {
        std::vector<protocol::AchievementModule> counters;
        std::vector<int32_t> completed;
        int32_t shown;
        bool claimable, completedState;
        std::vector<bool> reached;
        const char* counterText;
        float bar;
    };
    // In the first case 11 is collected, so the row shows 12 with one pip lit and 40 of 100 as
    // 0.4. In the second, 130 is past the target and the text stops at "100/100" while the claim
    // is open. In the last, nothing is left to claim: the row stays on 13 and shows the true
    // count, "600/500", with the bar held at 1.
    const Case cases[] = {
        {{Counter(11, 10), Counter(12, 40)}, {11}, 12, false, false, {true, false, false}, "40/100", 0.4f},
        {{Counter(11, 10), Counter(12, 130)}, {11}, 12, true, false, {}, "100/100", 1.0f},
        {{Counter(11, 3)}, {}, 11, false, false, {false, false, false}, "3/10", 0.3f},
        {{Counter(11, 10), Counter(12, 100), Counter(13, 600)}, {11, 12, 13}, 13, false, true, {true, true, true},
         "600/500", 1.0f},
    };
    for (const Case& c : cases) {
        List(c.counters, c.completed);
        AchievementsUi* window = Open();
        ASSERT_NE(window, nullptr);
        AchievementsUiTab* harvest = Tab(window, 0);
        ASSERT_NE(harvest, nullptr);
        // Three records, one entry: the tab lists the current level of a chain and not its
        // members.
        ASSERT_EQ(harvest->CurrentAchievements().size(), 1u);
        EXPECT_EQ(harvest->CurrentAchievements().front()->id, c.shown);
        AchievementsUiElement* row = Row(window, c.shown);
        ASSERT_NE(row, nullptr) << c.shown;
        EXPECT_EQ(row->claimButton->gameObject()->activeSelf(), c.claimable) << c.shown;
        EXPECT_EQ(row->completedState->activeSelf(), c.completedState) << c.shown;
        EXPECT_EQ(row->levels.size(), 3u) << c.shown;
        // Pips and claim button take turns: the pips are hidden while the level can be claimed,
        // which is why the colours are compared in the other cases only.
        for (const auto& pip : row->levels) EXPECT_EQ(pip->gameObject()->activeSelf(), !c.claimable);
        if (!c.claimable) EXPECT_EQ(Reached(*row), c.reached) << c.shown;
        EXPECT_EQ(row->progressBarText->text(), c.counterText);
        EXPECT_FLOAT_EQ(row->progressBar->value(), c.bar);
        // The window is removed at once, so that the next case opens a new one and Row cannot find
        // a row of the old.
        engine::Object::DestroyImmediate(window->gameObject());
        Step();
    }
}

TEST_F(AchievementsUiTest, TheWindowOpensOnTheFirstTabWithSomethingToClaim) {
    // Achievement 11 has 2 of 10 and 21 has 7 of 7, so the first tab with a claim is tab 1 and not
    // the one that comes first.
    List({Counter(11, 2), Counter(21, 7)}, {});
    AchievementsUi* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ActiveTab(), nullptr);
    EXPECT_EQ(window->ActiveTab()->Index(), 1);
    EXPECT_TRUE(Tab(window, 1)->HasClaimable());
    EXPECT_FALSE(Tab(window, 0)->HasClaimable());
    EXPECT_NE(Row(window, 21), nullptr);
}

// The row sends the claim and waits: only the server's next list moves the chain on.
TEST_F(AchievementsUiTest, AClaimIsOneRequestAndTheRowChangesWithTheNextList) {
    List({Counter(11, 12)}, {});
    AchievementsUi* window = Open();
    AchievementsUiElement* row = Row(window, 11);
    ASSERT_NE(row, nullptr);
    Tap(row->claimButton.Get());
    const auto claims = sender.Sent<protocol::AchievementClaimRequestModule>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.front()->descId, 11);
    // Nothing has been answered yet, so the row still shows 11 with its button, although the
    // request is out.
    EXPECT_EQ(row->DescId, 11);
    EXPECT_TRUE(row->claimButton->gameObject()->activeSelf());

    // This stands for the server's answer: 11 is now completed and the chain's next level has its
    // own counter, 12 of 100.
    List({Counter(11, 12), Counter(12, 12)}, {11});
    Step();
    // The pointer from before the claim is used again; the row is refilled in place and not
    // replaced.
    EXPECT_EQ(row->DescId, 12) << "the next level of the chain takes the row";
    EXPECT_FALSE(row->claimButton->gameObject()->activeSelf());
    EXPECT_EQ(row->progressBarText->text(), "12/100");
}

TEST_F(AchievementsUiTest, EveryTabShownPostsItsOpening) {
    int openings = 0;
    // The handler counts through a reference to a local, so both the count and the subscription
    // belong to this test alone.
    EventSubscription counted = EventSubscription::Listen<TolvanEvent::OnFirstTimeAchievementsUiOpened>(
        Game::EventBus(), [&openings] { ++openings; });
    List({}, {});
    AchievementsUi* window = Open();
    ASSERT_NE(window, nullptr);
    // Opening the window shows one tab, and that counts as the first opening.
    EXPECT_EQ(openings, 1);
    // Switching to tab 1 and back adds two. The return to a tab already seen is posted again,
    // which makes three.
    Tab(window, 1)->Toggle->SetIsOn(true);
    Tab(window, 0)->Toggle->SetIsOn(true);
    EXPECT_EQ(openings, 3);
}

// A single counter reaching its target lights the badge; only a full list clears it.
TEST_F(AchievementsUiTest, TheHudBadgeFollowsTheModelsTwoEvents) {
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("AchievementsHudButton");
    engine::GameObject* badgeObject = engine::GameObject::CreateWithRectTransform("Badge", object->transform());
    NotificationBadge* badge = badgeObject->AddComponent<NotificationBadge>();
    auto* button = object->AddComponent<AchievementsHudButton>();
    // The button is put together by hand here, so its badge has to be assigned before the first
    // frame uses it.
    button->badge = engine::Handle<NotificationBadge>(badge);
    List({Counter(11, 2)}, {});
    Step();
    EXPECT_EQ(badge->Value(), 0);

    protocol::AchievementCounterResponseModule single;
    single.descId = 11;
    // Ten is exactly the target of 11, the crossing from 2 that lights the badge.
    single.counter = 10;
    Game::Achievements().UpdateSingle(single);
    Step();
    EXPECT_EQ(badge->Value(), 1);
    single.counter = 4;  // a counter falling back does not clear it
    Game::Achievements().UpdateSingle(single);
    Step();
    EXPECT_EQ(badge->Value(), 1);

    // The counter is at its target again, but 11 is in the completed set, so the full list leaves
    // nothing to claim.
    List({Counter(11, 10)}, {11});
    Step();
    EXPECT_EQ(badge->Value(), 0);
    // Created without a parent, so closing windows would not remove it.
    engine::Object::DestroyImmediate(object);
}

// The header's help button explains the window with its context tutorial.
TEST_F(AchievementsUiTest, TheHelpButtonShowsTheAchievementsTutorial) {
    auto tutorial = std::make_shared<TutorialDataDesc>();
    // The help button looks its tutorial up by this id, so the record has to be registered under
    // it before the tap.
    tutorial->id = DesignDBConstants::AchievementTutorialDataDescId;
    tutorial->pages.push_back(TutorialPageData{"tutorial.achievements.page1.header", "", nullptr});
    FrontEnd::Instance()->DesignDB().Register(tutorial);
    List({Counter(11, 3)}, {});
    AchievementsUi* window = Open();
    ASSERT_NE(window, nullptr);
    // The template has to supply both the header and its button; the tap below dereferences them.
    ASSERT_TRUE(window->popupHeader && window->popupHeader->HelpButton);
    Tap(window->popupHeader->HelpButton.Get());
    Step();
    // The flag includes inactive objects, so a popup that was made but not activated would be
    // found too, and the last check tells whether it is shown.
    const auto popups = manager->gameObject()->GetComponentsInChildren<TutorialContextPopupUi>(true);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups.front()->IsShown);
}

}  // namespace
}  // namespace tolvan
