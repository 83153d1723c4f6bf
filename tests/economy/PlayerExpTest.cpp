#include "economy/PlayerExp.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Game.h"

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
    for (const Case& c : {Case{100, 25, 125}, Case{Max - 5, 10, Max}, Case{Max, Max, Max}, Case{Min + 1, -10, Min}}) {
        PlayerExp& exp = Game::PlayerExp();
        exp.Experience = c.start;
        exp.OnExpGained(protocol::PlayerExpGainedResponseModule(c.gain));
        EXPECT_EQ(exp.Experience, c.expected) << c.start << " + " << c.gain;
    }
}

}  // namespace
}  // namespace tolvan
