// An event's design record: its level rows with free and pass columns, what it adds to
// plots and buildings, and which descs belong to it.

#include "economy/records/EventDesc.h"

#include <gtest/gtest.h>

#include <set>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

// Builds one small event in memory and checks what its record answers about rewards, additions,
// membership and levels. Row fills one level row, Event puts three of them together with recipes,
// crops and an item, and every test starts from a fresh Event. The expected values are all read
// off that one set-up, so changing a number there can break several tests at once.
EventExperienceLevel Row(int32_t span, std::vector<DescAmount> free, std::vector<DescAmount> pass) {
    EventExperienceLevel row;
    row.relativeExperience = span;
    row.rewardsFree = std::move(free);
    row.rewardsPass = std::move(pass);
    return row;
}

EventDesc Event() {
    EventDesc desc;
    desc.id = 700001;
    desc.eventExperienceDescId = 90004;
    desc.maxLevel = 3;
    // Each span counts from the row before, so the rows begin at 0, 100 and 300 experience in
    // total.
    desc.levels = {Row(0, {{50001, 10}}, {{50002, 1}}), Row(100, {{50001, 20}}, {{61001, 1}}),
                   Row(200, {}, {{50002, 5}, {50001, 50}})};
    // Building 3001 appears twice on purpose: a lookup has to collect both 8001 and 8003, not stop
    // at the first match.
    desc.additionalRecipes = {{3001, 8001}, {3002, 8002}, {3001, 8003}};
    desc.additionalCrops = {{4001, 9001}};
    desc.eventItems = {20001};
    return desc;
}

TEST(EventDescTest, LevelRewardsTakeTheAskedColumnOfARow) {
    const EventDesc desc = Event();
    struct Case {
        int32_t level;
        bool pass;
        std::vector<DescAmount> rewards;
    };
    // Levels here are row indexes from 0, unlike GetLevel, which starts at 1. Row 2 has an empty
    // free column, so an empty result can also come from an existing row.
    const Case cases[] = {
        {0, false, {{50001, 10}}}, {0, true, {{50002, 1}}},   {1, true, {{61001, 1}}},
        {2, false, {}},            {2, true, {{50002, 5}, {50001, 50}}},
    };
    for (const Case& c : cases) EXPECT_EQ(desc.GetLevelRewards(c.level, c.pass), c.rewards) << c.level << c.pass;
}

TEST(EventDescTest, ALevelOutsideTheRowsIsLoggedAndGivesNothing) {
    const EventDesc desc = Event();
    // The valid rows are 0 to 2, so 3 is the first index past the end.
    for (int32_t level : {-1, 3, 40}) {
        // A new capture for each level keeps an earlier message from satisfying a later check.
        tolvan::testing::LogCapture log;
        EXPECT_TRUE(desc.GetLevelRewards(level, true).empty());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trying to fetch invalid level (" + std::to_string(level) + ")"))
            << level;
    }
}

TEST(EventDescTest, AddedRecipesAndCropsAreFoundByTheirKey) {
    const EventDesc desc = Event();
    EXPECT_EQ(desc.GetEventRecipesForBuilding(3001), (std::set<int32_t>{8001, 8003}));
    EXPECT_EQ(desc.GetEventRecipesForBuilding(3002), (std::set<int32_t>{8002}));
    EXPECT_TRUE(desc.GetEventRecipesForBuilding(4001).empty());
    EXPECT_EQ(desc.GetCropCyclesForPlot(4001), (std::set<int32_t>{9001}));
    // A recipe's key is a building, not a plot.
    EXPECT_TRUE(desc.GetCropCyclesForPlot(3001).empty());
}

TEST(EventDescTest, DescsOfTheEventAreRecipesCropsItemsAndRowRewards) {
    const EventDesc desc = Event();
    struct Case {
        int32_t descId;
        bool associated;
    };
    // 61001 and 50002 occur only in pass columns, so that column must be searched too. 3001 and
    // 4001 are merely the keys that additions hang on, and don't belong to the event.
    const Case cases[] = {{8002, true},  {9001, true},  {20001, true}, {61001, true},
                          {50002, true}, {3001, false}, {4001, false}, {12345, false}};
    for (const Case& c : cases) EXPECT_EQ(desc.IsAssociatedWithEvent(c.descId), c.associated) << c.descId;
}

TEST(EventDescTest, TheLevelTrackFollowsTheSharedCurveRules) {
    const EventDesc desc = Event();
    EXPECT_EQ(desc.GetLevel(0), 1);
    EXPECT_EQ(desc.GetLevel(99), 1);
    EXPECT_EQ(desc.GetLevel(100), 2);
    // 100 + 200 completes the last span, which gives level 3 and is also the maximum experience.
    EXPECT_EQ(desc.GetLevel(300), 3);
    EXPECT_EQ(desc.MaxXp(), 300);
    EXPECT_TRUE(desc.HasEventExperience());
    EventDesc plain;
    EXPECT_FALSE(plain.HasEventExperience());
}

}  // namespace
}  // namespace tolvan
