// Per-level tables: the entry of the highest level reached counts, and an absent table
// answers 0 (or none) everywhere.

#include "economy/records/LevelLimits.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvan {
namespace {

// Each entry holds the level, the limit and the second limit. The gaps between levels 1, 5 and 10
// let the tests ask for levels that have no entry of their own.
LevelLimits AtOneFiveTen() { return LevelLimits{{{1, 2, 20}, {5, 4, 40}, {10, 7, 70}}}; }

TEST(LevelLimitsTest, LookupsByLevel) {
    const LevelLimits table = AtOneFiveTen();
    struct Case {
        int32_t level;
        int32_t limit, secondLimit, nextUnlock;
    };
    // Level 0 comes before the first entry, so both limits are 0. The next unlock is the first
    // entry at or above the level, so level 5 answers 5 and not 10, and past the last entry it is
    // -1.
    for (const Case c : {Case{0, 0, 0, 1}, Case{1, 2, 20, 1}, Case{4, 2, 20, 5}, Case{5, 4, 40, 5},
                         Case{9, 4, 40, 10}, Case{10, 7, 70, 10}, Case{11, 7, 70, -1}}) {
        EXPECT_EQ(table.GetLimitForLevel(c.level), c.limit) << "level " << c.level;
        EXPECT_EQ(table.GetSecondLimitForLevel(c.level), c.secondLimit) << "level " << c.level;
        EXPECT_EQ(table.GetNextUnlockLevel(c.level), c.nextUnlock) << "level " << c.level;
    }
}

TEST(LevelLimitsTest, LookupsByLimitAndTheFirstEntry) {
    const LevelLimits table = AtOneFiveTen();
    // The answer is the last level whose limit does not exceed the one asked for: 6 lies between 4
    // at level 5 and 7 at level 10, so it gives 5. A limit of 1 is below every entry and gives 0.
    for (const auto& [limit, level] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 1}, {6, 5}, {100, 10}})
        EXPECT_EQ(table.GetLevelForLimit(limit), level) << "limit " << limit;
    EXPECT_TRUE(table.IsFirstUnlockLevel(1));
    EXPECT_FALSE(table.IsFirstUnlockLevel(5));
    ASSERT_TRUE(table.GetFirstLevelLimit().has_value());
    EXPECT_EQ(table.GetFirstLevelLimit()->limit, 2);
}

TEST(LevelLimitsTest, TheIncreaseAtALevelIsItsEntryLessTheOneBefore) {
    const LevelLimits table = AtOneFiveTen();
    // Level 10 gives 7 - 4 = 3. The first entry has nothing before it and counts in full, and
    // level 7 has no entry, so nothing rises there.
    for (const auto& [level, increase] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {5, 2}, {10, 3}, {7, 0}})
        EXPECT_EQ(table.GetIncreaseWithLevel(level - 1, level), increase) << "level " << level;
}

TEST(LevelLimitsTest, AnEmptyTableAnswersNothing) {
    const LevelLimits empty;
    EXPECT_EQ(empty.GetLimitForLevel(5), 0);
    EXPECT_EQ(empty.GetSecondLimitForLevel(5), 0);
    EXPECT_EQ(empty.GetLevelForLimit(5), 0);
    // -1 means that no unlock follows, since 0 could be a real level.
    EXPECT_EQ(empty.GetNextUnlockLevel(5), -1);
    EXPECT_FALSE(empty.IsFirstUnlockLevel(0));
    EXPECT_FALSE(empty.GetFirstLevelLimit().has_value());
    EXPECT_FALSE(empty.ShouldHideInLevelUp());
    EXPECT_EQ(empty.GetIncreaseWithLevel(1, 2), 0);
}

TEST(LevelLimitsTest, OnlyASingleEntryAtLevelOrLimitZeroHidesInTheLevelUp) {
    struct Case {
        const char* what;
        LevelLimits table;
        bool hide;
    };
    // A zero in either the level or the limit is enough, but a second entry cancels it.
    const Case cases[] = {
        {"one entry at level 0", LevelLimits{{{0, 3, 0}}}, true},
        {"one entry of limit 0", LevelLimits{{{4, 0, 0}}}, true},
        {"one real entry", LevelLimits{{{4, 3, 0}}}, false},
        {"two entries", LevelLimits{{{0, 3, 0}, {5, 4, 0}}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.table.ShouldHideInLevelUp(), c.hide) << c.what;
}

}  // namespace
}  // namespace tolvan
