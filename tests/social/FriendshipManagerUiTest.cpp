// The friendship display with the shipped templates: a gain fills the bar level by level,
// then a level-up window per new level from 2 on, queued behind the bar; a farmer who has
// left takes the level-up windows and the name-plate refresh with him.

#include "social/friendship/FriendshipManagerUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "economy/records/ExperienceDesc.h"
#include "social/FriendRelationCollection.h"
#include "social/friendship/FriendLevelUpUi.h"
#include "social/friendship/FriendshipXpBarUi.h"
#include "support/LogCapture.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

// Drives the friendship display through whole gains of experience: the fixture hangs a
// FriendshipManagerUi under the window manager, writes points into the global friend relations and
// steps frames while the bar and then the level-up window take their turns. Meet has to come
// before Gain, because a farmer missing at the moment of the gain costs the test both the refresh
// event and the level-up windows. Two subscriptions count what the display posts, so a test can
// check events and widgets side by side.
constexpr int64_t Other = 7;

class FriendshipManagerUiTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        Game::Account().MyPlayerId = 1;
        auto curve = std::make_shared<ExperienceDesc>();
        curve->id = 90002;
        curve->maxLevel = 3;
        // Each step is the cost of one level, not a running total: 250 points pay 100 to leave
        // level 1 and show as 150/200 in level 2, and 300 points reach level 3, the top.
        for (int32_t step : {0, 100, 200, 300}) curve->levels.push_back({step, {}});
        FrontEnd::Instance()->DesignDB().Register(curve);
        friendship = engine::GameObject::CreateWithRectTransform("Friendship", manager->transform())
                         ->AddComponent<FriendshipManagerUi>();
        levelUps = testing::TestIsolation::Listen<TolvanEvent::FriendLevelUp>(
            [this](const int32_t& level) { levels.push_back(level); });
        gained = testing::TestIsolation::Subscribe(TolvanEvent::FriendExperienceGained,
                                                   EventHandler([this](const EventPayload&) { ++gains; }));
    }
    void TearDown() override {
        // Lets time pass while the farmer and the account are still in place; the globals reset
        // below would otherwise carry over into the next test.
        Step(10.0);
        Game::PlayersInScene().clear();
        Game::Account().MyPlayerId = 0;
        Game::FriendRelations() = FriendRelationCollection();
        ShippedWindowTest::TearDown();
    }
    std::vector<StringPair> Texts() const override {
        return {{"friendship_xp_bar.max_level_reached", "Best friends"}, {"friendship_level_up.header", "Friends!"}};
    }
    void Meet(const std::string& name) {
        auto* farmer = engine::GameObject::Create(name)->AddComponent<FarmerView>();
        farmer->PlayerId = Other;
        farmer->PlayerName = name;
        Game::PlayersInScene().emplace_back(farmer);
    }
    // Sets the relation to the start value first, so that the gain has a known place to count
    // from, then steps one frame for the display to react.
    void Gain(int32_t start, int32_t amount) {
        protocol::FriendExpListResponseModule list;
        list.friendExpEntries.resize(1);
        list.friendExpEntries[0].playerId = Other;
        list.friendExpEntries[0].exp = start;
        Game::FriendRelations().SetFriendRelations(list);
        Game::FriendRelations().AddFriendExp(protocol::FriendExpGainedResponseModule(0, Other, amount));
        Step();
    }
    // Frames of 0.1 s.
    void Run(double seconds) {
        // The small tolerance keeps rounding from adding a frame: ten additions of 0.1 give
        // slightly less than 1.0, so Run(1.0) would otherwise take eleven steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Step(0.1);
    }
    FriendshipXpBarUi* Bar() const { return friendship->xpBarUi.Get(); }
    FriendLevelUpUi* Window() const { return friendship->friendLevelUi.Get(); }

    testing::LogCapture log;
    FriendshipManagerUi* friendship = nullptr;
    std::vector<int32_t> levels;
    int gains = 0;
    // Declared after the vector and the counter that their callbacks write to, so they are
    // destroyed before them.
    EventSubscription levelUps;
    EventSubscription gained;
};

TEST_F(FriendshipManagerUiTest, AGainAcrossALevelFillsTheBarThenShowsTheNewLevel) {
    Meet("Ana");
    Gain(50, 200);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(gains, 1);
    Run(0.2);
    EXPECT_TRUE(Bar()->IsShown);
    EXPECT_EQ(Bar()->progressBarLabel->text(), "50/100") << "the bar starts where the relation stood";
    Run(1.4);
    EXPECT_EQ(Bar()->progressBarLabel->text(), "100/100");
    EXPECT_EQ(Bar()->levelLabel->text(), "1");
    Run(2.0);
    // 50 + 200 makes 250 points: 50 of the gain fill level 1 and the other 150 go into level 2.
    EXPECT_EQ(Bar()->progressBarLabel->text(), "150/200");
    EXPECT_EQ(Bar()->levelLabel->text(), "2");
    EXPECT_FALSE(Window()->IsShown) << "the window waits for the bar";
    Run(1.5);
    EXPECT_FALSE(Bar()->IsShown);
    EXPECT_TRUE(Window()->IsShown);
    EXPECT_EQ(Window()->TxtNewLevel->text(), "2");
    EXPECT_EQ(Window()->TxtPlayerNameOther->text(), "Ana");
    EXPECT_EQ(Window()->TxtHeader->text(), "Friends!");
    EXPECT_EQ(levels, (std::vector<int32_t>{2}));
    Run(Window()->ShowSeconds() + 0.2);
    EXPECT_FALSE(Window()->IsShown);
}

TEST_F(FriendshipManagerUiTest, AGainToTheTopShowsTheMaximumAndOneWindow) {
    Meet("Ana");
    // Starts at 150/200 in level 2 and ends at 350 points, past the 300 where the top begins, so
    // the label shows a text in place of numbers.
    Gain(250, 100);
    Run(5.0);
    EXPECT_EQ(Bar()->progressBarLabel->text(), "Best friends");
    Run(1.0);
    EXPECT_EQ(levels, (std::vector<int32_t>{3}));
}

TEST_F(FriendshipManagerUiTest, AFarmerWhoLeftGetsTheBarButNoWindowOrRefresh) {
    Gain(50, 200);
    EXPECT_EQ(gains, 0);
    EXPECT_TRUE(log.AnyContains("Tried to display friendship level up, but other farmer has already left the scene."));
    // Longer than the 5.1 s after which the first test already sees its window, so an unwanted
    // window would have had time to appear.
    Run(6.0);
    EXPECT_TRUE(log.AnyContains("Could not render player avatar as no FarmerView for playerId 7 was found"));
    EXPECT_TRUE(levels.empty());
    EXPECT_FALSE(Window()->IsShown);
}

TEST_F(FriendshipManagerUiTest, AGainInsideALevelShowsOnlyTheBar) {
    Meet("Ana");
    // 120 points stand at 20/200 in level 2 and 30 more give 50/200, so no border is crossed; the
    // refresh event still comes once.
    Gain(120, 30);
    EXPECT_EQ(gains, 1);
    Run(2.0);
    EXPECT_EQ(Bar()->progressBarLabel->text(), "50/200");
    Run(3.0);
    EXPECT_FALSE(Bar()->IsShown);
    EXPECT_TRUE(levels.empty());
}

}  // namespace
}  // namespace tolvan
