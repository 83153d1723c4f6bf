// The energy limit goes by the player's current level, which the record reads through the
// level the client installs.

#include "economy/records/EnergyDesc.h"

#include <gtest/gtest.h>

#include "economy/records/IPlayerLevel.h"
#include "support/LogCapture.h"
#include "support/ScopedPort.h"

namespace tolvan {
namespace {

// Checks the energy limit below, on, between and above the steps of a two-step table, and for a
// record with no table. Each case puts its own FixedLevel behind a ScopedPort, and the record gets
// the level from there. The last test empties the port and expects zero plus a logged error.
class FixedLevel final : public IPlayerLevel {
public:
    explicit FixedLevel(int32_t level_) : level(level_) {}
    int32_t Level() const override { return level; }

private:
    int32_t level;
};

EnergyDesc EnergyOfTwoSteps() {
    EnergyDesc energy;
    // Each step opens with the level it starts at, then its limit: level 4 still gets 50, and
    // level 0 reaches no step and gets 0.
    energy.maxCapacityLimit.limits = {{1, 50, 0}, {5, 80, 0}};
    return energy;
}

TEST(EnergyDescTest, TheLimitIsTheOneOfTheHighestStepThePlayersLevelReached) {
    const EnergyDesc energy = EnergyOfTwoSteps();
    const EnergyDesc withoutTable;
    struct Case {
        int32_t level;
        int32_t limit;
    };
    for (const Case c : {Case{0, 0}, Case{1, 50}, Case{4, 50}, Case{5, 80}, Case{60, 80}}) {
        SCOPED_TRACE(c.level);
        FixedLevel level(c.level);
        // Declared after level, so it is destroyed before the object it points to.
        testing::ScopedPort<IPlayerLevel> installed(&level);
        EXPECT_EQ(energy.GetLimitForCurrentLevel(), c.limit);
        EXPECT_EQ(withoutTable.GetLimitForCurrentLevel(), 0);
    }
}

TEST(EnergyDescTest, WithoutALevelInstalledTheLimitIsZeroAndTheGapIsLogged) {
    testing::ScopedPort<IPlayerLevel> emptied(nullptr);
    testing::LogCapture log;
    EXPECT_EQ(EnergyOfTwoSteps().GetLimitForCurrentLevel(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "EnergyDesc: no IPlayerLevel is installed"));
}

}  // namespace
}  // namespace tolvan
