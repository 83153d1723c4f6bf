// The energy model mirrors the server: its maximum comes from the energy record's table at
// the player's level, the time to the next regeneration step from the server clock, and the
// refill the display offers never owes a negative amount.

#include "economy/Energy.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "economy/records/EnergyDesc.h"
#include "economy/Wallet.h"
#include "net/time/ServerTime.h"
#include "support/HundredPerLevelCurve.h"
#include "support/RegisteredRecordsOnly.h"
#include "world/desc/DesignDBConstants.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int64_t Top = std::numeric_limits<int64_t>::max();
constexpr int64_t Bottom = std::numeric_limits<int64_t>::min();

TEST(EnergyTimeTest, TheNextStepIsDueEveryIntervalAfterTheLastRestore) {
    struct Case {
        const char* what;
        int64_t now, lastRestore, interval;
        std::optional<int64_t> left;
    };
    const Case cases[] = {
        {"90 s after the last restore", 190000, 100000, 60000, 30000},
        {"right at a restore", 100000, 100000, 60000, 60000},
        {"exactly one step later", 160000, 100000, 60000, 60000},
        {"several steps later", 100000 + 3 * 60000 + 1, 100000, 60000, 59999},
        {"a restore ahead of the clock", 100000, 110000, 60000, 10000},
        {"no interval: no regeneration", 190000, 100000, 0, std::nullopt},
        {"a negative interval: no regeneration", 190000, 100000, -60000, std::nullopt},
        {"a stamp too far off the clock to subtract", Top, Bottom, 60000, 60000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Energy::TimeToNextRestore(c.now, c.lastRestore, c.interval), c.left) << c.what;
}

TEST(EnergyTimeTest, ExhaustedAtZeroAndBelow) {
    Energy energy;
    for (const auto& [current, exhausted] : std::vector<std::pair<int32_t, bool>>{{1, false}, {0, true}, {-3, true}}) {
        energy.CurrentEnergy = current;
        EXPECT_EQ(energy.IsExhausted(), exhausted) << current;
    }
}

// A curve of 100 per level and an energy record of 50 up to level 4, 80 from level 5, one
// point every minute worth 0.5 premium currency.
class EnergyModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
        auto record = std::make_shared<EnergyDesc>();
        record->id = DesignDBConstants::EnergyDescId;
        record->maxCapacityLimit.limits = {{1, 50, 0}, {5, 80, 0}};
        record->restoreInterval = 60000;
        record->restoreAmount = 1;
        record->replacementCost = 0.5f;
        FrontEnd::Instance()->DesignDB().Register(record);
        Game::PlayerExp().SetTotal(0);
    }
    void TearDown() override {
        Game::Energy() = Energy();
        Game::PlayerExp().ExpLogic.reset();
        Game::PlayerExp().Experience = 0;
    }

    testing::RegisteredRecordsOnly records;
    std::vector<std::string> posts;
    EventSubscription regenerating = EventSubscription::Listen<TolvanEvent::EnergyRegenerating>(
        Game::EventBus(), [this] { posts.push_back("EnergyRegenerating"); });
    EventSubscription set = EventSubscription::Listen<TolvanEvent::EnergySet>(
        Game::EventBus(), [this](const EnergyChangeData& change) {
            posts.push_back("EnergySet " + std::to_string(change.OldEnergy) + " -> " +
                            std::to_string(change.NewEnergy) + " of " + std::to_string(change.MaxEnergy) +
                            (change.Reason ? " with a reason" : ""));
        });
};

// The maximum used to be left at 0, so the energy reminder never had anything to wait for.
TEST_F(EnergyModelTest, TheMaximumIsTheRecordsLimitAtThePlayersLevel) {
    Game::Energy().SetEnergy(30);
    Game::PlayerExp().SetTotal(450);  // level 5
    Game::Energy().SetEnergy(31);
    EXPECT_EQ(posts, (std::vector<std::string>{"EnergySet 0 -> 30 of 50", "EnergySet 30 -> 31 of 80"}));
    EXPECT_EQ(Game::Energy().MaxEnergy(), 80);
}

TEST_F(EnergyModelTest, OnlyRegenerationStampsTheRestoreAndSaysSoFirst) {
    Game::Energy().LastEnergyRestore = 5;
    Game::Energy().SetEnergy(10, Energy::Reason::HARVESTING);
    EXPECT_EQ(Game::Energy().LastEnergyRestore, 5);
    const int64_t before = ServerTime::GetCurrentServerTime();
    Game::Energy().SetEnergy(11, Energy::Reason::AUTOREGENERATION);
    EXPECT_GE(Game::Energy().LastEnergyRestore, before);
    EXPECT_LE(Game::Energy().LastEnergyRestore, ServerTime::GetCurrentServerTime());
    EXPECT_EQ(posts, (std::vector<std::string>{"EnergySet 0 -> 10 of 50 with a reason", "EnergyRegenerating",
                                               "EnergySet 10 -> 11 of 50 with a reason"}));
    // The server clock runs on while the test does; a whole step lies ahead, give or take.
    const std::optional<int64_t> left = Game::Energy().TimeToNextRestore();
    ASSERT_TRUE(left.has_value());
    EXPECT_GT(*left, 59000);
    EXPECT_LE(*left, 60000);
}

// Energy above the maximum is kept as the server sent it; the refill it would offer is
// nothing rather than a negative amount of energy or a negative price.
TEST_F(EnergyModelTest, TheRefillIsTheMissingEnergyInPremiumCurrencyNeverBelowZero) {
    struct Case {
        const char* what;
        int32_t current;
        int32_t freeRefills;
        int32_t missing;
        int32_t price;
    };
    const Case cases[] = {
        {"five missing, half a gem each, rounded up", 45, 0, 5, 3},
        {"empty", 0, 0, 50, 25},
        {"a free refill costs nothing", 45, 1, 5, 0},
        {"at the maximum", 50, 0, 0, 0},
        {"above the maximum", 70, 0, 0, 0},
        {"a negative energy from the server", -10, 0, 60, 30},
    };
    for (const Case& c : cases) {
        Game::Energy().CurrentEnergy = c.current;
        Game::Energy().FreeEnergyRefills = c.freeRefills;
        EXPECT_EQ(Game::Energy().MissingEnergy(), c.missing) << c.what;
        EXPECT_EQ(Game::Energy().RefillPrice(), c.price) << c.what;
    }
}

}  // namespace
}  // namespace tolvan
