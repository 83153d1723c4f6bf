// Experience curves: the arithmetic over their steps, the live state that keeps a total
// within its curve, and the per-level steps an experience bar animates.

#include "economy/Experience.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy/records/ExperienceDesc.h"
#include "economy/records/ExperienceUtils.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using Result = ExperienceModification::Result;

// Relative experience [0, 100, 200], highest level 3: level 2 from 100, level 3 at 300.
std::shared_ptr<ExperienceDesc> ThreeLevels() {
    auto curve = std::make_shared<ExperienceDesc>();
    curve->maxLevel = 3;
    // Only the step to level 2 has a reward, so level 3 stands for a valid level that grants
    // nothing.
    curve->levels = {ExperienceLevel(0), ExperienceLevel(100, {{50001, 10}}), ExperienceLevel(200)};
    // The name appears in the error text that the rewards test compares word for word.
    curve->descName("player_experience");
    return curve;
}

TEST(ExperienceCurveTest, LevelsStartsAndSpansOnTheThreeLevelCurve) {
    const auto curve = ThreeLevels();
    // The totals sit on both sides of each threshold: 99 is still level 1 and 100 is already level
    // 2, so a level includes its own start. Beyond the last start the level stays at 3.
    for (const auto& [total, level] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}})
        EXPECT_EQ(curve->GetLevel(total), level) << "total " << total;
    // Levels below 1 answer 0 and levels above the top answer the top's start, so level 9 gives
    // 300.
    for (const auto& [level, start] :
         std::vector<std::pair<int32_t, int32_t>>{{-1, 0}, {0, 0}, {1, 0}, {2, 100}, {3, 300}, {9, 300}})
        EXPECT_EQ(curve->GetExpForLevel(level), start) << "start of level " << level;
    // The span is the step that leads up to a level, not the one that leaves it: level 3 spans 300
    // - 100 = 200. Outside the table the span is 0, unlike the start above, which is held at the
    // top.
    for (const auto& [level, span] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {2, 100}, {3, 200}, {4, 0}})
        EXPECT_EQ(curve->GetExpForLevelRelative(level), span) << "span of level " << level;
    EXPECT_EQ(curve->MaxXp(), 300);
}

TEST(ExperienceCurveTest, ProgressWithinTheLevelIsZeroAtAndBeyondTheLastStep) {
    const auto curve = ThreeLevels();
    const auto levels = curve->Levels();
    // Progress is measured against the step to the next level: 150 is 50 into level 2, and the
    // next step is 200, so 50 / 200 = 0.25. At 300 no next step is left, and the answer is 0, not
    // 1, so a full bar has to be recognised by other means such as IsMaxed.
    for (const auto& [total, progress] :
         std::vector<std::pair<int32_t, float>>{{0, 0.0f}, {50, 0.5f}, {150, 0.25f}, {300, 0.0f}, {900, 0.0f}})
        EXPECT_FLOAT_EQ(ExperienceUtils::GetLevelProgress01(total, levels), progress) << "total " << total;
}

TEST(ExperienceCurveTest, AnEmptyCurveIsAlwaysAtItsHighestLevelAndNeedsNothing) {
    const ExperienceUtils::Levels none;
    // The last argument is the highest level, and without steps it is the answer whatever the
    // total.
    EXPECT_EQ(ExperienceUtils::GetLevel(10, none, 4), 4);
    EXPECT_EQ(ExperienceUtils::GetExpForLevel(2, none), 0);
    EXPECT_EQ(ExperienceUtils::GetExpForLevelRelative(2, none, 4), 0);
    EXPECT_FLOAT_EQ(ExperienceUtils::GetLevelProgress01(10, none), 0.0f);
}

TEST(ExperienceCurveTest, AStartBeyondTheIntRangeStaysAtTheTop) {
    ExperienceDesc curve;
    curve.maxLevel = 3;
    // The start of level 3 is the sum of the steps, here twice the largest int32_t. Added in 32
    // bits that would wrap to -2, so the sum has to be held at the limit.
    curve.levels = {ExperienceLevel(0), ExperienceLevel(std::numeric_limits<int32_t>::max()),
                    ExperienceLevel(std::numeric_limits<int32_t>::max())};
    EXPECT_EQ(curve.GetExpForLevel(3), std::numeric_limits<int32_t>::max());
}

TEST(ExperienceCurveTest, LevelRewardsExistOnlyForLevelsOfTheTable) {
    const auto curve = ThreeLevels();
    EXPECT_EQ(curve->GetLevelRewards(2), (std::vector<DescAmount>{{50001, 10}}));
    // An empty answer alone does not mean an error: level 3 is in the table without rewards, while
    // levels 0 and 4 lie outside it and are also logged.
    EXPECT_TRUE(curve->GetLevelRewards(3).empty());
    for (int32_t level : {0, 4}) {
        // A new capture for each level keeps the messages apart, so the comparison also proves
        // that exactly one error was logged.
        testing::LogCapture log;
        EXPECT_TRUE(curve->GetLevelRewards(level).empty());
        EXPECT_EQ(log.Messages(engine::LogType::Error),
                  std::vector<std::string>{"Trying to fetch invalid level (" + std::to_string(level) +
                                           ") for player_experience"});
    }
}

TEST(ExperienceStateTest, TotalsStayWithinTheCurveAndSayWhatTheyStored) {
    Experience experience(ThreeLevels());
    EXPECT_EQ(experience.CurrentLevel(), 1);
    EXPECT_EQ(experience.CurrentExperience(), 0);
    std::vector<int32_t> stored;
    // The event hands over the total after clamping, not the one asked for: 1000 arrives as 300
    // and -20 as 0.
    experience.OnExperienceSet.Subscribe([&stored](int32_t total) { stored.push_back(total); });
    for (int32_t total : {150, 1000, -20}) experience.SetExperience(total);
    EXPECT_EQ(stored, (std::vector<int32_t>{150, 300, 0}));
    experience.SetExperience(300);
    EXPECT_TRUE(experience.IsMaxed());
    EXPECT_EQ(experience.CurrentLevel(), 3);
}

TEST(ExperienceStateTest, AddingTellsWhetherTheTotalOrTheLevelMoved) {
    struct Case {
        const char* what;
        int32_t from, amount;
        Result result;
        int32_t previousLevel, newLevel, total;
    };
    // LevelUnchanged covers every moved total without a level-up, even one that drops a level: 150
    // - 100 = 50 goes from level 2 to 1. A reader who cares about losses must compare the two
    // levels. The huge gain matters because 10 plus the largest int32_t does not fit in 32 bits.
    const Case cases[] = {
        {"within a level", 10, 20, Result::LevelUnchanged, 1, 1, 30},
        {"across a level", 80, 50, Result::LevelUp, 1, 2, 130},
        {"nothing added", 80, 0, Result::ExperienceUnchanged, 1, 1, 80},
        {"at the top nothing moves", 300, 40, Result::ExperienceUnchanged, 3, 3, 300},
        {"a loss lowers the level without a level-up", 150, -100, Result::LevelUnchanged, 2, 1, 50},
        {"a huge gain stops at the top", 10, std::numeric_limits<int32_t>::max(), Result::LevelUp, 1, 3, 300},
        {"a huge loss stops at 0", 10, std::numeric_limits<int32_t>::min(), Result::LevelUnchanged, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Experience experience(ThreeLevels());
        // The starting total is set before the subscription, so the counter can only see what
        // AddExperience announces.
        experience.SetExperience(c.from);
        int modified = 0;
        experience.OnExperienceModified.Subscribe([&modified](ExperienceModification) { ++modified; });
        const ExperienceModification m = experience.AddExperience(c.amount);
        EXPECT_EQ(m.result, c.result) << c.what;
        EXPECT_EQ(m.previousLevel, c.previousLevel) << c.what;
        EXPECT_EQ(m.newLevel, c.newLevel) << c.what;
        EXPECT_EQ(m.currentExperience, c.total) << c.what;
        EXPECT_EQ(experience.CurrentExperience(), c.total) << c.what;
        EXPECT_EQ(modified, 1) << c.what << ": every change is announced, an unchanged one too";
    }
}

TEST(ExperienceStateTest, AGainAcrossALevelBecomesTwoBarSteps) {
    Experience experience(ThreeLevels());
    experience.SetExperience(80);
    const ExperienceModification m = experience.AddExperience(50);
    // 80 + 50 = 130 crosses the start of level 2 at 100. The first step fills level 1's bar from
    // 80 to 100 of 100 and reports the level-up; the second starts again at 0 and runs to 30 of
    // the 200 that level 3 needs.
    const std::vector<ExperienceGainIncrement> steps = m.CalculateIncrements(experience.Desc());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].ToString(), "ExperienceGainIncrement(level=1, progressbarCurrent=100, progressBarMax=100, levelUp=True");
    EXPECT_EQ(steps[0].progressbarPrevious, 80);
    EXPECT_EQ(steps[1].ToString(), "ExperienceGainIncrement(level=2, progressbarCurrent=30, progressBarMax=200, levelUp=False");
    EXPECT_EQ(steps[1].progressbarPrevious, 0);
    EXPECT_EQ(m.ToString(),
              "ExpModification: LevelUp - newLevel: 2, previousLevel: 1, previousExperience: 80, currentExperience: 130");
}

TEST(ExperienceStateTest, ProgressFollowsTheStoredTotal) {
    Experience experience(ThreeLevels());
    experience.SetExperience(150);
    EXPECT_FLOAT_EQ(experience.CurrentLevelProgress01(), 0.25f);
}

}  // namespace
}  // namespace tolvan
