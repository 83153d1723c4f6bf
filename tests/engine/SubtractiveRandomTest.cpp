/*
 * Pins the generator to exact known output, so a change in its arithmetic shows up at once. Raw
 * draws are checked per seed, then bounded integers, then a shuffle that takes its own seed. A
 * generator carries its state from draw to draw, so the expected lists hold only in the order
 * drawn.
 */
#include "engine/math/SubtractiveRandom.h"

#include <array>
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tolvan::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

TEST(SubtractiveRandomTest, GoldenRawSequences) {
    struct Case {
        std::int32_t seed;
        std::array<std::int32_t, 5> expected;
    };
    // INT_MIN has no positive counterpart in 32 bits, so dropping the sign needs a special result
    // there: it draws the same values as INT_MAX.
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        {-42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},  // the sign is dropped
        {161803399, {613510103, 1016357251, 1046844936, 471173604, 1073983017}},
        {1000000000, {1965755388, 874852998, 527432995, 308392674, 2086242696}},
        // Seeding wraps around in 32 bits here; the third value shows it.
        {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
        {INT_MIN, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    };
    for (const Case& c : cases) {
        SubtractiveRandom random(c.seed);
        std::array<std::int32_t, 5> drawn{};
        for (auto& value : drawn) value = random.NextRaw();
        EXPECT_THAT(drawn, ElementsAreArray(c.expected)) << "seed " << c.seed;
    }
}

TEST(SubtractiveRandomTest, IntegersBelowN) {
    SubtractiveRandom random(100042);
    std::array<std::int32_t, 10> drawn{};
    for (auto& value : drawn) value = random.Next(10);
    EXPECT_THAT(drawn, ElementsAre(1, 0, 9, 8, 7, 0, 3, 9, 8, 8));
    // A bound of zero or less gives 0 instead of failing, and a bound of 1 leaves 0 as the sole
    // possible value.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-3), 0);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(random.Next(1), 0);
}

TEST(SubtractiveRandomTest, ShuffleIsReproducible) {
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    // Reorders the list in place; lists with one or no element come back unchanged.
    SubtractiveRandom::Shuffle(list, 300017);
    EXPECT_THAT(list, ElementsAre(4, 7, 3, 6, 5, 0, 2, 1));
    std::vector<int> single{9};
    SubtractiveRandom::Shuffle(single, 1);
    EXPECT_THAT(single, ElementsAre(9));
    std::vector<int> empty;
    SubtractiveRandom::Shuffle(empty, 1);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace tolvan::engine
