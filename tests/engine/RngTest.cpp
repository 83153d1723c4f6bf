/*
 * Pins down the random generator: its raw 32-bit output, the mapping of that output to floats,
 * integers and points, and the shared instance behind Random. Fixed seeds make each run draw the
 * same numbers, so even the statistical checks give the same result every time. Golden values
 * catch a changed algorithm, while the range and distribution tests catch a mapping that leaves
 * its bounds or favours some values. Every draw advances the state, so the order of calls within a
 * test is part of what it expects.
 */
#include "engine/math/Rng.h"

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Random.h"

namespace tolvan::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Takes the generator by reference, so the caller's instance moves on by count draws and a second
// call continues the sequence.
std::vector<std::uint32_t> Raw(Rng& rng, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(rng.NextUInt());
    return values;
}

// The numbers every client must produce; changing them breaks cross-client sameness.
TEST(RngTest, GoldenRawSequences) {
    struct Case {
        std::int32_t seed;
        std::array<std::uint32_t, 5> expected;
    };
    const Case cases[] = {
        {0, {0xe308dc58, 0x4392d0e4, 0x03318f97, 0xac593a63, 0x08535f0a}},
        {1, {0x9190299e, 0xc1017b27, 0xe3af522f, 0x7d71fb05, 0x787816c2}},
        {-1, {0x31d28326, 0x728481f8, 0x8c70d5d1, 0x7066baf4, 0x3a707f2c}},
        {12345, {0x1eea3cc1, 0x1a40a62e, 0xfc4cd240, 0xdffc5b56, 0xeac8a83d}},
    };
    for (const Case& c : cases) {
        Rng rng(c.seed);
        EXPECT_THAT(Raw(rng, 5), ElementsAreArray(c.expected)) << "seed " << c.seed;
    }
}

TEST(RngTest, GeneratorIsXoshiro128StarStar) {
    Rng rng;
    // A hand-set state bypasses seeding, so the numbers can be worked out on paper. Each output is
    // rotl(s1 * 5, 7) * 9: with s1 = 2 that is 10 * 128 * 9 = 11520. The first update leaves s1 =
    // 0, hence the 0, and the second leaves 1029, giving 5927040.
    rng.SetState({1, 2, 3, 4});
    EXPECT_THAT(Raw(rng, 4), ElementsAre(11520u, 0u, 5927040u, 70819200u));
}

TEST(RngTest, GoldenMappings) {
    Rng values(42);
    EXPECT_EQ(values.Value(), 0.6606156826019287f);
    EXPECT_EQ(values.Value(), 0.12688004970550537f);
    EXPECT_EQ(values.Value(), 0.11170190572738647f);
    EXPECT_EQ(values.Value(), 0.8149393796920776f);

    // Same seed as above, yet the first integer is 24 where the first Value is about 0.66: an
    // integer draw is not the float scaled by 100.
    Rng ints(42);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(ints.Range(0, 100));
    EXPECT_THAT(drawn, ElementsAre(24, 97, 82, 42, 80, 90, 86, 88));

    Rng negative(7);
    drawn.clear();
    for (int i = 0; i < 8; ++i) drawn.push_back(negative.Range(-5, 5));
    EXPECT_THAT(drawn, ElementsAre(-5, 2, 4, 3, 2, 4, 2, -1));

    Rng floats(99);
    EXPECT_EQ(floats.Range(-2.5f, 7.5f), -2.0159006118774414f);
    EXPECT_EQ(floats.Range(-2.5f, 7.5f), 5.707937240600586f);
    EXPECT_EQ(floats.Range(-2.5f, 7.5f), -0.36078381538391113f);
    EXPECT_EQ(floats.Range(-2.5f, 7.5f), 5.704603672027588f);
}

TEST(RngTest, SameSeedSameSequenceAndStateRestores) {
    Rng a(2024);
    Rng b(2024);
    EXPECT_EQ(Raw(a, 100), Raw(b, 100));

    const Rng::State saved = a.GetState();
    const auto next = Raw(a, 10);
    a.SetState(saved);
    EXPECT_EQ(Raw(a, 10), next);

    // b has already drawn 100 numbers; reseeding must drop that progress and match a fresh
    // generator.
    b.InitState(2024);
    Rng c(2024);
    EXPECT_EQ(Raw(b, 3), Raw(c, 3));
}

// Xoshiro only shifts, rotates and xors its state, so four zero words would stay zero and yield 0
// forever. SetState therefore has to store something else.
TEST(RngTest, AllZeroStateDoesNotStick) {
    Rng rng;
    rng.SetState({0, 0, 0, 0});
    EXPECT_NE(rng.GetState(), (Rng::State{0, 0, 0, 0}));
    // One draw may rightly be 0, as the second one from state {1, 2, 3, 4} is, so two are
    // combined.
    EXPECT_NE(rng.NextUInt() | rng.NextUInt(), 0u);
}

TEST(RngTest, RangesStayInBounds) {
    Rng rng(5);
    struct IntCase {
        std::int32_t min, max;
    };
    // INT_MIN to INT_MAX spans 4294967295 values, more than a signed 32-bit difference can hold.
    // The upper bound is exclusive, so {0, 1} can yield only 0.
    for (const IntCase c : {IntCase{0, 1}, IntCase{0, 2}, IntCase{-3, 4}, IntCase{INT_MIN, INT_MAX},
                            IntCase{INT_MIN, INT_MIN + 1}, IntCase{INT_MAX - 1, INT_MAX}, IntCase{0, 1000003}}) {
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t value = rng.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
        }
    }
    struct FloatCase {
        float min, max;
    };
    // The span of the fourth case, 6.8e38, exceeds the largest float, so a plain max - min would
    // become infinite. Near 100 floats lie about 0.0000076 apart, which leaves the third case only
    // a handful of values; rounding may land on max, so that bound is inclusive here. {5, -5}
    // shows that reversed float bounds are accepted.
    for (const FloatCase c : {FloatCase{0, 1}, FloatCase{-1, 1}, FloatCase{100, 100.0001f},
                              FloatCase{-3.4e38f, 3.4e38f}, FloatCase{5, -5}}) {
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float value = rng.Range(c.min, c.max);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    for (int i = 0; i < 10000; ++i) {
        const float value = rng.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

TEST(RngTest, EmptyAndSinglePointRanges) {
    Rng rng(1);
    EXPECT_EQ(rng.Range(3, 3), 3);
    // Reversed integer bounds give min back, unlike reversed float bounds, which still span the
    // interval.
    EXPECT_EQ(rng.Range(3, 2), 3);
    EXPECT_EQ(rng.Range(3, 4), 3);
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(rng.Range(-0.0f, 0.0f), 0.0f);
}

TEST(RngTest, IntegerDrawsAreEven) {
    Rng rng(31337);
    constexpr int Buckets = 10;
    constexpr int Draws = 100000;
    std::array<int, Buckets> counts{};
    for (int i = 0; i < Draws; ++i) ++counts[static_cast<std::size_t>(rng.Range(0, Buckets))];
    for (const int count : counts) {
        // Each bucket expects 10000 hits and may be off by 500, roughly five standard deviations.
        EXPECT_NEAR(count, Draws / Buckets, Draws / Buckets / 20);
    }
}

TEST(RngTest, InsideUnitCircleStaysInsideAndCoversTheDisc) {
    Rng rng(3);
    int quadrants[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const Vector2 p = rng.InsideUnitCircle();
        ASSERT_LT(p.x * p.x + p.y * p.y, 1.0f);
        // Bit 0 is the sign of x, bit 1 that of y: (-0.3, 0.4) counts in quadrant 2. An even
        // spread puts about 1000 points in each.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
    }
    for (const int count : quadrants) EXPECT_GT(count, 800);
}

TEST(RandomTest, SharedGeneratorFollowsItsSeed) {
    Random::InitState(0);
    EXPECT_EQ(Random::Shared().NextUInt(), 0xe308dc58u);
    Random::InitState(42);
    EXPECT_EQ(Random::Value(), 0.6606156826019287f);
    const Rng::State saved = Random::GetState();
    const std::int32_t a = Random::Range(0, 1000);
    const float b = Random::Range(0.0f, 1.0f);
    const Vector2 c = Random::InsideUnitCircle();
    // The three draws must be repeated in the same order, since each starts from the state the one
    // before it left.
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
    EXPECT_EQ(Random::InsideUnitCircle(), c);
}

TEST(RandomTest, InstancesDoNotDisturbTheSharedGenerator) {
    Random::InitState(9);
    const float first = Random::Value();
    Random::InitState(9);
    // Seeded like the shared generator on purpose: if the two had common state, these draws would
    // move it on and the last line would see a later value than first.
    Rng other(9);
    other.Value();
    other.Value();
    EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace tolvan::engine
