/*
 * Feeds experience records and gains into PlayerExp and checks the total, the level and the calls
 * that reach the level's windows. The fixture installs a recorder as the windows port and
 * subscribes to the level-up post; both write to one list, so a comparison pins the order across
 * the two. Most tests work on the shared Game::PlayerExp(), whose total outlives a test, so each
 * one sets a total or sends a record first. Tests about the state before any record build their
 * own PlayerExp instead.
 */
#include "economy/PlayerExp.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "core/Game.h"
#include "economy/ExperienceModification.h"
#include "economy/IPlayerLevelWindows.h"
#include "economy/records/ExperienceDesc.h"
#include "support/HundredPerLevelCurve.h"
#include "support/ScopedPort.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

// A gain the server sends must never wrap the total round to a negative number.
TEST(PlayerExpTest, GainIsHeldAtTheLimitsOfTheTotal) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t start;
        int32_t gain;
        int32_t expected;
    };
    // Max - 5 + 10 passes the top by 5 and is held at Max; Min + 1 - 10 passes the bottom by 9 and
    // is held at Min.
    for (const Case& c : {Case{100, 25, 125}, Case{Max - 5, 10, Max}, Case{Max, Max, Max}, Case{Min + 1, -10, Min}}) {
        PlayerExp& exp = Game::PlayerExp();
        // The object is shared between rounds, so without this a gain would land on the previous
        // case's result.
        exp.SetTotal(c.start);
        exp.OnExpGained(protocol::PlayerExpGainedResponseModule(c.gain));
        EXPECT_EQ(exp.Experience, c.expected) << c.start << " + " << c.gain;
    }
}

// What the level's windows are told, in order, with the level-up posts among them.
struct RecordingLevelWindows final : IPlayerLevelWindows {
    void ShowLevelAndTotal(int32_t level, int32_t experience) override {
        calls.push_back(fmt::format("bar: level {} total {}", level, experience));
    }
    void ShowExperienceGained(const ExperienceModification& m) override {
        calls.push_back(fmt::format("bar: {} -> {}, level {} -> {}", m.previousExperience, m.currentExperience,
                                    m.previousLevel, m.newLevel));
    }
    void UnlockWorldMapOnSceneSync() override { calls.push_back("world map"); }
    void ClearWindowStack() override { calls.push_back("stack cleared"); }
    void QueueLevelUpWindow(int32_t previousLevel, int32_t newLevel, float stallSeconds) override {
        // fmt prints a float in its shortest exact form, so a stall of 3.3f reads "3.3s" in the
        // expected lists.
        calls.push_back(fmt::format("level-up window {} -> {} after {}s", previousLevel, newLevel, stallSeconds));
    }
    // Also written by the fixture's level-up subscription, which places the post between the
    // window calls.
    std::vector<std::string> calls;
};

// On a curve of 100 per level up to level 10.
class PlayerExpWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The front end is one per process and may remain from an earlier test, so it is created
        // only when absent.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
    }
    // Setting the total tells the windows nothing, so a test sees only the calls the gain itself
    // causes.
    static void Gain(int32_t from, int32_t amount) {
        Game::PlayerExp().SetTotal(from);
        Game::PlayerExp().OnExpGained(protocol::PlayerExpGainedResponseModule(amount));
    }

    // Declared before the port and the subscription, which both point at it: members are destroyed
    // in reverse order, so neither outlives the list it writes to.
    RecordingLevelWindows recording;
    testing::ScopedPort<IPlayerLevelWindows> windows{&recording};
    EventSubscription levelUps = EventSubscription::Listen<TolvanEvent::PlayerLevelUp>(
        Game::EventBus(), [this] { recording.calls.push_back("PlayerLevelUp"); });
};

TEST_F(PlayerExpWindowsTest, TheRecordShowsItsLevelAndTotalOnTheBar) {
    protocol::PlayerExpResponseModule record;
    record.expModule.emplace();
    // 250 holds two full hundreds above level 1, hence level 3.
    record.expModule->amount = 250;
    Game::PlayerExp().UpdateData(record);
    EXPECT_EQ(recording.calls, std::vector<std::string>{"bar: level 3 total 250"});
}

TEST_F(PlayerExpWindowsTest, AGainShowsOnTheBarAndALevelUpUnlocksTheMapThenPostsThenQueuesTheWindow) {
    struct Case {
        const char* what;
        int32_t from, amount;
        std::vector<std::string> calls;
    };
    // 150 + 230 = 380 goes from level 2 to level 4, yet there is one post and one window that
    // names both ends, not one per level passed. 950 is already level 10, the end of the curve,
    // and a gain there does not even reach the bar.
    const Case cases[] = {
        {"within a level", 150, 20, {"bar: 150 -> 170, level 2 -> 2"}},
        {"across two levels", 150, 230,
         {"bar: 150 -> 380, level 2 -> 4", "world map", "PlayerLevelUp", "stack cleared",
          "level-up window 2 -> 4 after 3.3s"}},
        {"from the highest level", 950, 30, {}},
    };
    for (const Case& c : cases) {
        recording.calls.clear();
        Gain(c.from, c.amount);
        EXPECT_EQ(recording.calls, c.calls) << c.what;
    }
}

// Held back, the window finds the stack as it is then: nothing is closed for it.
TEST_F(PlayerExpWindowsTest, WhileTheFarmReloadsForAnEventTheLevelUpWindowWaitsForTheSceneSync) {
    Game::EventBus().Post(TolvanEvent::LoadingFarmForEvent);
    // The bar, the map and the post do not wait for the scene; only the window is held back.
    Gain(150, 100);
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"bar: 150 -> 250, level 2 -> 3", "world map", "PlayerLevelUp"}));
    // Emptied so that the next check proves the sync brings the window alone, without a "stack
    // cleared" before it.
    recording.calls.clear();
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    EXPECT_EQ(recording.calls, std::vector<std::string>{"level-up window 2 -> 3 after 3.3s"});
}

// Before the first record there is no curve state to read: the level is 1, and the readers
// that go by it (the energy limit among them) see level 1 too.
TEST_F(PlayerExpWindowsTest, BeforeTheFirstRecordTheLevelIsOne) {
    // A new object, because the shared one may already have its curve state from an earlier test.
    PlayerExp fresh;
    EXPECT_EQ(fresh.ExpLogic, nullptr);
    EXPECT_EQ(fresh.Level(), 1);
    protocol::PlayerExpResponseModule record;
    record.expModule.emplace();
    record.expModule->amount = 250;
    fresh.UpdateData(record);
    ASSERT_NE(fresh.ExpLogic, nullptr);
    EXPECT_EQ(fresh.Level(), 3);
    // Level 3 runs from 200 to 300, so 250 is halfway.
    EXPECT_FLOAT_EQ(fresh.ExpLogic->CurrentLevelProgress01(), 0.5f);
}

// The record's own level field is not read: the level is the curve's for the total.
TEST_F(PlayerExpWindowsTest, TheRecordsLevelFieldIsNotRead) {
    protocol::PlayerExpResponseModule record;
    // Far from the right answer on purpose: 120 is level 2, so reading this field would show up as
    // 9.
    record.level = 9;
    record.expModule.emplace();
    record.expModule->amount = 120;
    Game::PlayerExp().UpdateData(record);
    EXPECT_EQ(Game::PlayerExp().Level(), 2);
}

TEST_F(PlayerExpWindowsTest, AGainAheadOfTheRecordStartsTheCurveWhereTheTotalStood) {
    PlayerExp fresh;
    // With no record yet the total stood at 0, so the curve starts at level 1 and the gain is then
    // applied as a normal step from 0 to 130, level-up included.
    fresh.OnExpGained(protocol::PlayerExpGainedResponseModule(130));
    ASSERT_NE(fresh.ExpLogic, nullptr);
    EXPECT_EQ(fresh.Level(), 2);
    EXPECT_EQ(fresh.ExpLogic->CurrentExperience(), 130);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"bar: 0 -> 130, level 1 -> 2", "world map", "PlayerLevelUp",
                                                         "stack cleared", "level-up window 1 -> 2 after 3.3s"}));
}

}  // namespace
}  // namespace tolvan
