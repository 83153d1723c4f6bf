// Friendship experience: the gain held to the curve, the level it reaches, and the split of
// a change into one bar step per level, with the collection that keeps one relation per player.

#include "social/FriendRelation.h"

#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "economy/records/ExperienceDesc.h"
#include "social/FriendRelationCollection.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

// Levels begin at 0, 100 and 300; the top, level 3, at 300.
std::shared_ptr<ExperienceDesc> Curve() {
    auto curve = std::make_shared<ExperienceDesc>();
    curve->maxLevel = 3;
    // The entries are the widths of the levels, not their starts; the starts are running sums: 0,
    // then 0 + 100 = 100, then 100 + 200 = 300. The last width, 300, appears in no expected bar,
    // because the top level shows 0 of 0.
    for (int32_t step : {0, 100, 200, 300}) curve->levels.push_back({step, {}});
    return curve;
}

struct Step {
    int32_t level, previous, current, max;
    bool levelUp;
};

void ExpectSteps(const FriendRelation& relation, const std::vector<Step>& expected) {
    const auto steps = relation.DissectLevelUps();
    // A different count ends this helper before the loop, so expected[k] is not read past its end.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(steps[k].level, expected[k].level);
        EXPECT_EQ(steps[k].progressbarPrevious, expected[k].previous);
        EXPECT_EQ(steps[k].progressbarCurrent, expected[k].current);
        EXPECT_EQ(steps[k].progressBarMax, expected[k].max);
        EXPECT_EQ(steps[k].levelUp, expected[k].levelUp);
    }
}

TEST(FriendRelationTest, AChangeIsHeldToTheCurveAndSplitPerLevel) {
    struct Row {
        const char* name;
        int32_t start, delta;
        int32_t experience, lastDelta, level;
        bool maxed;
        std::vector<Step> steps;
    };
    // First row: 50 + 200 = 250, so level 1 fills from 50 to 100 and level 2, which begins at 100,
    // shows 250 - 100 = 150 of 200. Second row: 250 + 100 = 350 is held to 300, which leaves 50 as
    // the change applied. Last row: 40 - 90 is held to 0, a change of -40.
    const Row rows[] = {
        {"a gain across one level", 50, 200, 250, 200, 2, false, {{1, 50, 100, 100, true}, {2, 0, 150, 200, false}}},
        {"a gain past the top is cut at it", 250, 100, 300, 50, 3, true,
         {{2, 150, 200, 200, true}, {3, 0, 0, 0, false}}},
        {"a gain inside one level", 120, 30, 150, 30, 2, false, {{2, 20, 50, 200, false}}},
        {"a loss larger than the total stops at zero", 40, -90, 0, -40, 1, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FriendRelation relation(Curve(), 7, row.start);
        relation.AddExp(row.delta);
        EXPECT_EQ(relation.Experience, row.experience);
        EXPECT_EQ(relation.LastExpDelta, row.lastDelta);
        EXPECT_EQ(relation.Level(), row.level);
        EXPECT_EQ(relation.IsMaxed(), row.maxed);
        // The steps are compared for gains alone; the empty list in the loss row is a filler, not
        // an expectation.
        if (row.delta >= 0) ExpectSteps(relation, row.steps);
    }
}

TEST(FriendRelationTest, TheLevelFollowsEveryChange) {
    FriendRelation relation(Curve(), 7, 50);
    EXPECT_EQ(relation.Level(), 1);
    // Asked again with no change in between, the level must stay the same.
    EXPECT_EQ(relation.Level(), 1);
    // 50 + 60 = 110 passes 100, where level 2 begins; taking 110 away gives 0, which still counts
    // as level 1.
    relation.AddExp(60);
    EXPECT_EQ(relation.Level(), 2);
    relation.AddExp(-110);
    EXPECT_EQ(relation.Level(), 1);
    EXPECT_EQ(relation.MaxLevel(), 3);
}

TEST(FriendRelationTest, WithoutACurveThereAreNoBarSteps) {
    FriendRelation relation(nullptr, 7, 10);
    // Without a curve there is no top to hold the gain to, so 10 + 5 is simply added up.
    relation.AddExp(5);
    EXPECT_EQ(relation.Experience, 15);
    EXPECT_TRUE(relation.DissectLevelUps().empty());
}

class FriendRelationListTest : public ::testing::Test {
protected:
    // The collection is shared through Game, so the next test needs a fresh one in its place.
    void TearDown() override { Game::FriendRelations() = FriendRelationCollection(); }
};

TEST_F(FriendRelationListTest, TheServerListReplacesTheRelationsAndAnnouncesEach) {
    std::vector<int64_t> announced;
    auto seen = testing::TestIsolation::Listen<TolvanEvent::OnFriendRelationSet>(
        [&](const std::shared_ptr<FriendRelation>& relation) { announced.push_back(relation->PlayerId); });
    FriendRelationCollection& relations = Game::FriendRelations();
    protocol::FriendExpListResponseModule list;
    list.friendExpEntries.resize(2);
    list.friendExpEntries[0].playerId = 5;
    list.friendExpEntries[0].exp = 40;
    list.friendExpEntries[1].playerId = 6;
    list.friendExpEntries[1].exp = 0;
    relations.SetFriendRelations(list);
    Game::EventBus().Post<TolvanEvent::IntroScreenDestroyed>();
    // Compared after the intro screen is gone, so this is the total over both steps: one
    // announcement for each relation, in list order, also for player 6 with 0 experience.
    EXPECT_EQ(announced, (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(relations.GetFriendExp(5), 40);
    // A total taken from the list is a starting point, not a gain.
    EXPECT_EQ(relations.GetFriendRelation(5)->LastExpDelta, 0);
    EXPECT_EQ(relations.GetFriendExp(9), 0);
    // Asking for the experience of an unknown player gave 0 above and must leave no relation
    // behind.
    EXPECT_EQ(relations.GetFriendRelation(9), nullptr);

    announced.clear();
    relations.SetFriendRelations(protocol::FriendExpListResponseModule());
    EXPECT_TRUE(relations.relations.empty());
    EXPECT_TRUE(announced.empty());
}

TEST_F(FriendRelationListTest, AGainFromTheServerIsAppliedWarnedAndShown) {
    testing::LogCapture log;
    std::shared_ptr<FriendRelation> shown;
    auto seen = testing::TestIsolation::Listen<TolvanEvent::OnFriendXpGained>(
        [&](const std::shared_ptr<FriendRelation>& relation) { shown = relation; });
    // Player 7 has no relation yet, so the first gain has to start one; the second adds to it, 40
    // + 2 = 42.
    Game::FriendRelations().AddFriendExp(protocol::FriendExpGainedResponseModule(0, 7, 40));
    Game::FriendRelations().AddFriendExp(protocol::FriendExpGainedResponseModule(0, 7, 2));
    EXPECT_EQ(Game::FriendRelations().GetFriendExp(7), 42);
    ASSERT_NE(shown, nullptr);
    // The relation shown carries its latest change, 2, not the sum.
    EXPECT_EQ(shown->LastExpDelta, 2);
    EXPECT_TRUE(log.AnyContains("Received friend XP from server! Should not happen anymore!"));
}

}  // namespace
}  // namespace tolvan
