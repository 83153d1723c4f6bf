// The level bar: a gain split into one step per level, each filling the bar for a second
// after the icons have landed, and the record's level and total.

#include "economy/ui/PlayerLevelUpBarUi.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "economy/ExperienceModification.h"
#include "economy/PlayerExp.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/HudTestSupport.h"

namespace tolvan {
namespace {

// The player starts with 150 experience, which is level 2 with 50 of 100. The finished counter
// shows how often the bar has reported the end of its animation.
class ExperienceBarTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        barFinished = testing::TestIsolation::Subscribe(TolvanEvent::OnExpBarFinished,
                                                        EventHandler([this](const EventPayload&) { ++finished; }));
        protocol::PlayerExpResponseModule record;
        record.expModule.emplace();
        record.expModule->amount = 150;  // level 2, 50 of 100
        Game::PlayerExp().UpdateData(record);
        bar = Catalogue().PlayerLevelUpBarUi.Instance().Get();
        ASSERT_NE(bar, nullptr);
    }
    // Passes on an amount that is added to the total, unlike the record in SetUp, which states the
    // total itself: Gain(20) on top of 150 leads to 170.
    void Gain(int amount) {
        protocol::PlayerExpGainedResponseModule gained;
        gained.amount = amount;
        Game::PlayerExp().OnExpGained(gained);
    }
    std::string Level() const { return bar->levelLabel->text(); }
    std::string Progress() const { return bar->progressBarLabel->text(); }
    PlayerLevelUpBarUi* bar = nullptr;
    int finished = 0;
    EventSubscription barFinished;
};

TEST_F(ExperienceBarTest, TheRecordShowsLevelAndProgressWithinIt) {
    EXPECT_EQ(Level(), "2");
    EXPECT_EQ(Progress(), "50/100");
    EXPECT_FLOAT_EQ(bar->progressBar->value(), 0.5f);
}

TEST_F(ExperienceBarTest, AGainCrossingTwoLevelsAnimatesThreeStepsAndThenFinishes) {
    Gain(230);  // 380: level 4 with 80
    // The Run calls add up to 2.2, 2.4, 2.9, 3.4, 4.4 and 5.4 seconds. The bar is still waiting at
    // 2.2 and partly filled at 2.9, and each later second completes one step: level 3, level 4,
    // then 80 of 100.
    Run(2.2);
    EXPECT_EQ(Level(), "2") << "nothing moves before the icons land";
    Run(0.2);
    EXPECT_EQ(Level(), "2");
    Run(0.5);
    EXPECT_GT(bar->progressBar->value(), 0.5f);
    Run(0.5);
    EXPECT_EQ(Level(), "3");
    Run(1.0);
    EXPECT_EQ(Level(), "4");
    Run(1.0);
    EXPECT_EQ(Progress(), "80/100");
    EXPECT_NEAR(bar->progressBar->value(), 0.8f, 1e-4f);
    // One report for the whole gain, not one for each of its three steps.
    EXPECT_EQ(finished, 1);
}

TEST_F(ExperienceBarTest, AGainWithinALevelIsOneStep) {
    Gain(20);
    Run(2.4);
    EXPECT_TRUE(bar->IsFilling());
    Run(1.2);
    EXPECT_EQ(Progress(), "70/100");
    EXPECT_EQ(finished, 1);
}

TEST(ExperienceModificationTest, IncrementsPerLevelWithinEachLevel) {
    ExperienceDesc curve;
    curve.maxLevel = 10;
    // The first level costs nothing and each further one 100, so level 2 starts at 100 and level 4
    // at 300. Going from 150 to 380 splits into 50 to 100, then 0 to 100, then 0 to 80, and only
    // the last step isn't a level-up.
    curve.levels.push_back({0, {}});
    for (int i = 1; i < 10; ++i) curve.levels.push_back({100, {}});
    ExperienceModification modification;
    modification.previousLevel = 2;
    modification.newLevel = 4;
    modification.previousExperience = 150;
    modification.currentExperience = 380;
    const std::vector<ExperienceGainIncrement> steps = modification.CalculateIncrements(curve);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].ToString(),
              "ExperienceGainIncrement(level=2, progressbarCurrent=100, progressBarMax=100, levelUp=True");
    EXPECT_EQ(steps[0].progressbarPrevious, 50);
    EXPECT_EQ(steps[1].progressbarPrevious, 0);
    EXPECT_EQ(steps[1].progressbarCurrent, 100);
    EXPECT_EQ(steps[2].ToString(),
              "ExperienceGainIncrement(level=4, progressbarCurrent=80, progressBarMax=100, levelUp=False");
}

TEST_F(ExperienceBarTest, AtTheHighestLevelTheBarShowsItFullWithTheMaxLevelTextAfterEveryUpdate) {
    Gain(760);  // 910: level 10 of 10
    // Long enough for the wait of a little over two seconds and a second for each of the levels
    // from 2 to 10.
    Run(12.0);
    ASSERT_GE(finished, 1);
    EXPECT_EQ(Level(), "10");
    EXPECT_EQ(Progress(), "friendship_xp_bar.max_level_reached");
    EXPECT_FLOAT_EQ(bar->progressBar->value(), 1.0f);

    protocol::PlayerExpResponseModule record;
    record.expModule.emplace();
    // Counted like other levels this would be 90 of 100. At the highest level the bar stays full
    // and keeps its text when a new record arrives.
    record.expModule->amount = 990;
    Game::PlayerExp().UpdateData(record);
    EXPECT_EQ(Level(), "10");
    EXPECT_EQ(Progress(), "friendship_xp_bar.max_level_reached");
    EXPECT_FLOAT_EQ(bar->progressBar->value(), 1.0f);
}

}  // namespace
}  // namespace tolvan
