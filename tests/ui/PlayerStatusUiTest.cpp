// The energy panel: its count towards the energy model, the number's material, the refill
// countdown, and rewards held back during a level-up.

#include "ui/hud/PlayerStatusUi.h"

#include <gtest/gtest.h>

#include "core/events/EventBus.h"
#include "economy/Energy.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/HudTestSupport.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

class PlayerStatusUiTest : public testing::HudTest {
protected:
    void SetUp() override {
        // The energy model lives for the process; each case starts from a fresh one.
        ResetEnergy();
        Game::Energy().CurrentEnergy = EnergyBeforeThePanel();
        HudTest::SetUp();
        panel = Catalogue().PlayerStatusUi.Instance().Get();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        HudTest::TearDown();
        ResetEnergy();
    }
    static void ResetEnergy() {
        Energy& energy = Game::Energy();
        energy.CurrentEnergy = 0;
        energy.FreeEnergyRefills = 0;
        energy.LastEnergyRestore = 0;
    }
    virtual int32_t EnergyBeforeThePanel() const { return 0; }
    std::string Shown() const { return panel->staminaText->text(); }
    PlayerStatusUi* panel = nullptr;
};

// The energy arrived before the panel was made (the login's energy, a scene change).
class PlayerStatusUiMadeLateTest : public PlayerStatusUiTest {
protected:
    int32_t EnergyBeforeThePanel() const override { return 12; }
};

TEST_F(PlayerStatusUiMadeLateTest, ShowsTheEnergyThereAndStillAnimatesTheFirstRiseOfAnyReason) {
    Run(1.0);
    EXPECT_EQ(Shown(), "12/20");
    Game::Energy().SetEnergy(20);
    Run(1.0);
    EXPECT_EQ(Shown(), "20") << "the first energy event counts from a remembered 0";
    Game::Energy().SetEnergy(15, Energy::Reason::HARVESTING);
    Run(1.0);
    EXPECT_EQ(Shown(), "15/20");
}

TEST_F(PlayerStatusUiTest, TheFirstEnergyCountsUpFromZeroInAboutTwoThirdsOfASecond) {
    Game::Energy().SetEnergy(12);
    Step(0.1);
    EXPECT_NE(Shown(), "12/20");
    Run(0.7);
    EXPECT_EQ(Shown(), "12/20");
    EXPECT_NEAR(panel->slider->value(), 0.6f, 1e-4f);
    EXPECT_EQ(panel->staminaText->fontMaterial, "normal");
}

TEST_F(PlayerStatusUiTest, AtTheLimitThePlainNumberAboveItTheOverfilledMaterial) {
    Game::Energy().SetEnergy(20);
    Run(1.0);
    EXPECT_EQ(Shown(), "20");
    Game::Energy().SetEnergy(25, Energy::Reason::AUTOREGENERATION);
    Run(1.0);
    EXPECT_EQ(Shown(), "25");
    EXPECT_EQ(panel->staminaText->fontMaterial, "overfilled");
    EXPECT_FLOAT_EQ(panel->slider->normalizedValue(), 1.0f);
}

TEST_F(PlayerStatusUiTest, EmptyEnergyTurnsTheEmptyMaterialAndOffersAFreeRefill) {
    int offers = 0;
    const EventSubscription seen = testing::TestIsolation::Subscribe(
        TolvanEvent::OnFirstFreeEnergyRefill, EventHandler([&offers](const EventPayload&) { ++offers; }));
    Game::Energy().SetEnergy(5);
    Run(1.0);
    Game::Energy().FreeEnergyRefills = 1;
    Game::Energy().SetEnergy(0, Energy::Reason::HARVESTING);
    Run(1.0);
    EXPECT_EQ(Shown(), "0/20");
    EXPECT_EQ(panel->staminaText->fontMaterial, "empty");
    EXPECT_EQ(offers, 1);
}

TEST_F(PlayerStatusUiTest, AnEnergyRewardWithALevelUpWaitsForTheLevelUpScreen) {
    Game::Energy().SetEnergy(4);
    Run(1.0);
    Game::Energy().CurrentEnergy = 9;  // the server's new energy arrived with the level-up
    panel->HandleEnergyReward(RewardData(nullptr, 5), true);
    Run(3.0);
    EXPECT_EQ(Shown(), "4/20");
    panel->HandleLevelUpEnergyReward();
    Run(2.2);
    EXPECT_EQ(Shown(), "4/20") << "the icons land after 2.3 s";
    Run(1.0);
    EXPECT_EQ(Shown(), "9/20");
}

// The countdown is the time to the next restore a second early; in the last second that
// would read below zero.
TEST_F(PlayerStatusUiTest, TheRefillCountdownNeverGoesBelowZero) {
    Game::Energy().SetEnergy(5);
    const int64_t now = ServerTime::GetCurrentServerTime();
    Game::Energy().LastEnergyRestore = now - 59500;  // 500 ms to the next restore
    EXPECT_EQ(panel->GetAutoRegenerationTimeLeft(), 500);
    EXPECT_EQ(panel->RefillCountdownMillis(), 0);
    Game::Energy().LastEnergyRestore = now - 30000;
    EXPECT_EQ(panel->RefillCountdownMillis(), 29000);
    EXPECT_EQ(panel->RefillCountdownText(), TimeFormatter::FormatTimeString(29000, false));
}

// A restore stamped ahead of this client's clock is still within one interval.
TEST_F(PlayerStatusUiTest, ARestoreAheadOfTheClockCountsWithinOneInterval) {
    Game::Energy().LastEnergyRestore = ServerTime::GetCurrentServerTime() + 10000;
    EXPECT_EQ(panel->GetAutoRegenerationTimeLeft(), 10000);
}

TEST_F(PlayerStatusUiTest, AtTheLimitTheCountdownShowsZero) {
    Game::Energy().SetEnergy(20);
    Game::Energy().LastEnergyRestore = ServerTime::GetCurrentServerTime() - 1000;
    EXPECT_EQ(panel->RefillCountdownMillis(), 0);
}

}  // namespace
}  // namespace tolvan
