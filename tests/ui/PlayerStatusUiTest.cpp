// The energy panel: its count towards the energy model, the number's material, the refill
// popup and its countdown, and rewards flying in or held back during a level-up; and the
// level bar's reward flight.

#include "ui/hud/PlayerStatusUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/events/EventBus.h"
#include "economy/Energy.h"
#include "economy/IRewardFlights.h"
#include "economy/ui/PlayerLevelUpBarUi.h"
#include "support/ShippedUiTemplates.h"
#include "support/ScopedPort.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "engine/io/Resources.h"
#include "engine/ui/PointerEventData.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"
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

// What the panels ask of the reward flights.
struct RecordingRewardFlights final : IRewardFlights {
    void HandleItemRewards(const std::vector<RewardData>&) override {}
    void ShowRewardPopup(const RewardData&) override {}
    void ShowChestRewardPopup(const RewardData&, engine::Transform*, std::function<void()>) override {}
    void HandleEnergyAndExp(const std::vector<RewardData>&, bool) override {}
    void SpawnFlyingRewardIcon(const RewardData& reward, engine::Vector3, bool splitAmount, bool showAmount,
                               float iconScale, float bounceDistanceFactor, std::function<void()> onComplete) override {
        calls.push_back(fmt::format("fly {} split {} show {} scale {} bounce {}", reward.amount, splitAmount,
                                    showAmount, iconScale, bounceDistanceFactor));
        landed = std::move(onComplete);
    }
    void PlayBuffEffectOnPlayer(const engine::Template&) override { calls.push_back("buff"); }
    std::vector<std::string> calls;
    std::function<void()> landed;
};

TEST_F(PlayerStatusUiTest, AnEnergyRewardFliesSplitToTheBarAndTheBarCountsAfterItLands) {
    RecordingRewardFlights recording;
    testing::ScopedPort<IRewardFlights> flights(&recording);
    Game::Energy().SetEnergy(4);
    Run(1.0);
    Game::Energy().CurrentEnergy = 9;
    panel->HandleEnergyReward(RewardData(nullptr, 5), false);
    EXPECT_EQ(recording.calls, std::vector<std::string>{"fly 5 split true show false scale 1 bounce 1.2"});
    ASSERT_TRUE(recording.landed);
    recording.landed();
    Run(2.2);
    EXPECT_EQ(Shown(), "4/20");
    Run(1.0);
    EXPECT_EQ(Shown(), "9/20");
}

// The level bar's icons fly whole, with their amount, the level-up flag changing nothing.
TEST_F(PlayerStatusUiTest, AnExperienceRewardFliesWholeToTheLevelBar) {
    RecordingRewardFlights recording;
    testing::ScopedPort<IRewardFlights> flights(&recording);
    PlayerLevelUpBarUi* bar = Catalogue().PlayerLevelUpBarUi.Instance().Get();
    ASSERT_NE(bar, nullptr);
    bar->HandleXpReward(RewardData(nullptr, 30), true);
    bar->HandleXpReward(RewardData(nullptr, 30), false);
    EXPECT_EQ(recording.calls, std::vector<std::string>(2, "fly 30 split false show true scale 1 bounce 1.2"));
}

// Energy that arrived before the panel: the panel starts at 0 like at the first event, so
// the next rise still counts (before, the panel took the energy as already shown and let
// the next rise that was no regeneration pass unseen).
class PlayerStatusAfterTheEnergyTest : public PlayerStatusUiTest {
protected:
    int32_t EnergyBeforeThePanel() const override { return 12; }
};

TEST_F(PlayerStatusAfterTheEnergyTest, ThePanelCountsUpFromZeroAndTheNextRiseStillCounts) {
    EXPECT_EQ(panel->CurrentDisplayEnergy(), 0);
    Run(1.0);
    EXPECT_EQ(Shown(), "12/20");
    Game::Energy().SetEnergy(15, Energy::Reason::CONSUMABLE);
    Run(1.0);
    EXPECT_EQ(Shown(), "15/20");
}

// The shipped refill popup, for the tests that reach it; the template the process had
// before comes back afterwards.
class PlayerStatusRefillTest : public PlayerStatusUiTest {
protected:
    void SetUp() override {
        Game::Energy() = Energy();
        engine::Resources::SetContentRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                          "content");
        UiManager::RegisterElementTemplate<EnergyRefillPopupUi>(
            testing::ShippedUiTemplate("UiPrefabsPopups", "EnergyRefillPopupUi"));
        PlayerStatusUiTest::SetUp();
    }
    void TearDown() override {
        PlayerStatusUiTest::TearDown();
        UiManager::RegisterElementTemplate<EnergyRefillPopupUi>(previous);
        engine::Resources::SetContentRoot(previousContentRoot);
        Game::Energy() = Energy();
    }
    EnergyRefillPopupUi* Popup() const { return manager->FindCachedUiElement<EnergyRefillPopupUi>(); }
    bool PopupShown() const {
        EnergyRefillPopupUi* popup = Popup();
        return popup != nullptr && popup->gameObject()->activeInHierarchy();
    }
    // A frame apart, so that no tap falls within the button's spacing of the one before.
    void Press(TolvanButton& button) {
        Step(0.1);
        engine::PointerEventData click;
        button.OnPointerClick(click);
    }

    engine::Template previous = UiManager::ElementTemplate<EnergyRefillPopupUi>();
    std::filesystem::path previousContentRoot = engine::Resources::ContentRoot();
};

TEST_F(PlayerStatusRefillTest, RunningOutOpensTheRefillPopupWithWhatOneStepBrings) {
    Game::Energy().SetEnergy(5);
    Run(1.0);
    EXPECT_FALSE(PopupShown());
    Game::Energy().SetEnergy(0, Energy::Reason::HARVESTING);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Popup()->amountText->text(), "+1");
    Run(1.0);
    EXPECT_EQ(Shown(), "0/20");
}

TEST_F(PlayerStatusRefillTest, TheOpenPopupCountsDownToTheNextRestoreAndShowsZeroAtTheLimit) {
    Game::Energy().SetEnergy(5);
    Game::Energy().LastEnergyRestore = ServerTime::GetCurrentServerTime() - 30000;
    manager->OpenElement<EnergyRefillPopupUi>();
    Step(0.1);
    EXPECT_EQ(Popup()->timerText->text(), panel->RefillCountdownText());
    EXPECT_NE(Popup()->timerText->text(), TimeFormatter::FormatTimeString(0, false));
    Game::Energy().SetEnergy(20);
    Step(0.1);
    EXPECT_EQ(Popup()->timerText->text(), TimeFormatter::FormatTimeString(0, false));
}

TEST_F(PlayerStatusRefillTest, TheRefillButtonOpensThePopupOnlyBelowTheLimit) {
    ASSERT_TRUE(panel->energyRefillButton);
    Game::Energy().SetEnergy(20);
    Press(*panel->energyRefillButton);
    EXPECT_FALSE(PopupShown()) << "a full bar has nothing to refill";
    Game::Energy().SetEnergy(25, Energy::Reason::CONSUMABLE);
    Press(*panel->energyRefillButton);
    EXPECT_FALSE(PopupShown()) << "nor has an overfilled one";
    Game::Energy().SetEnergy(19, Energy::Reason::HARVESTING);
    Press(*panel->energyRefillButton);
    EXPECT_TRUE(PopupShown());
}

// The price the open popup shows follows the energy; above the limit it is free, not negative.
TEST_F(PlayerStatusRefillTest, ThePopupsPriceFollowsEveryEnergyChange) {
    Game::Energy().SetEnergy(5);
    manager->OpenElement<EnergyRefillPopupUi>();
    EXPECT_EQ(Popup()->amountToRefill, 15);
    Game::Energy().SetEnergy(25, Energy::Reason::CONSUMABLE);
    EXPECT_EQ(Popup()->amountToRefill, 0);
    EXPECT_EQ(Popup()->price, 0);
}

}  // namespace
}  // namespace tolvan
