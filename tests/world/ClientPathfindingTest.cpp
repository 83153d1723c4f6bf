/*
 * Checks how a path at constant speed turns its corners into server times in milliseconds, and how
 * position, direction and remaining time are read back from those times. Create takes the corners,
 * the speed in metres per second and the distance to keep from the target. Nothing moves on its
 * own: a test advances the manual clock and then asks the path where it is now. The server time is
 * shared static state, so the fixture resets it before and after each test.
 */
#include "world/navigation/ClientPathfinding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/time/ServerTime.h"

namespace tolvan {
namespace {

constexpr std::int64_t kStart = 1767225600000;

class ClientPathfindingTest : public ::testing::Test {
protected:
    ClientPathfindingTest() : clock(std::make_shared<engine::ManualClock>(kStart)), player(clock) {
        ServerTime::Reset();
    }
    ~ClientPathfindingTest() override { ServerTime::Reset(); }

    // The clock advances in seconds, so 2500 ms is passed on as 2.5.
    void AdvanceMs(std::int64_t ms) { clock->Advance(static_cast<double>(ms) / 1000.0); }
    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    // Declared before the player because members are built in this order and the player is given
    // the clock.
    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
};

TEST_F(ClientPathfindingTest, PositionsAtServerTimes) {
    // The line from (0, 0, 0) to (3, 0, 4) is 5 m long, so at 5 m/s it takes 1000 ms and is half
    // done after 500.
    auto path = ClientPathfinding::Create({{0, 0, 0}, {3, 0, 4}}, 5.0f, 0.0f);
    ASSERT_TRUE(path);
    const std::int64_t t = ClientPathfinding::ServerTimeNowInMs();
    EXPECT_EQ(path->CornerTimes(), (std::vector<std::int64_t>{t, t + 1000}));
    ExpectNear(path->PositionAtTime(t + 500), {1.5f, 0, 2});
    ExpectNear(path->DirectionNow(), {0.6f, 0, 0.8f});
    AdvanceMs(1000);
    // At the very millisecond of arrival no time is left, yet the target does not count as
    // reached; 5 ms later it does.
    EXPECT_FALSE(path->IsTargetReached());
    EXPECT_EQ(path->TimeTillDestinationReached(), 0);
    AdvanceMs(5);
    EXPECT_TRUE(path->IsTargetReached());
    ExpectNear(path->PositionNow(), {3, 0, 4});
    EXPECT_FLOAT_EQ(path->DurationInSecs(), 1.0f);
    // Before the start the position lies before the first corner, on its line.
    ExpectNear(path->PositionAtTime(t - 200), {-0.6f, 0, -0.8f});
}

TEST_F(ClientPathfindingTest, SingleCornerIsReachedOnceTheClockPassesItsStart) {
    auto path = ClientPathfinding::Create({{1, 0, 1}}, 2.0f, 0.0f);
    ASSERT_TRUE(path);
    // A single corner still gives two waypoints, a path of length zero, so arrival and start share
    // one time.
    EXPECT_EQ(path->Waypoints().size(), 2u);
    EXPECT_EQ(path->ArrivalTime(), path->CornerTimes().front());
    EXPECT_FALSE(path->IsTargetReached());
    AdvanceMs(5);
    EXPECT_TRUE(path->IsTargetReached());
}

TEST_F(ClientPathfindingTest, KeepingADistanceFromTheTarget) {
    struct Case {
        std::vector<engine::Vector3> corners;
        float keep;
        std::vector<engine::Vector3> expected;
    };
    // Keeping 1 m of 5 ends the path four fifths along, at (2.4, 0, 3.2). Of the 6 m path, keeping
    // 6 would leave nothing, and the path stays uncut. Keeping 5 drops the last 2 m leg and 3 m of
    // the first, which leaves z = 1. Keeping 1 only shortens the last leg.
    const Case cases[] = {
        {{{0, 0, 0}, {3, 0, 4}}, 1.0f, {{0, 0, 0}, {2.4f, 0, 3.2f}}},
        {{{0, 0, 0}, {0, 0, 4}, {0, 0, 6}}, 6.0f, {{0, 0, 0}, {0, 0, 4}, {0, 0, 6}}},
        {{{0, 0, 0}, {0, 0, 4}, {0, 0, 6}}, 5.0f, {{0, 0, 0}, {0, 0, 1}}},
        {{{0, 0, 0}, {0, 0, 4}, {0, 0, 6}}, 1.0f, {{0, 0, 0}, {0, 0, 4}, {0, 0, 5}}},
    };
    for (const Case& c : cases) {
        auto path = ClientPathfinding::Create(c.corners, 5.0f, c.keep);
        ASSERT_TRUE(path);
        ASSERT_EQ(path->Waypoints().size(), c.expected.size()) << c.keep;
        for (std::size_t i = 0; i < c.expected.size(); ++i) ExpectNear(path->Waypoints()[i], c.expected[i]);
    }
    auto kept = ClientPathfinding::Create({{0, 0, 0}, {3, 0, 4}}, 5.0f, 1.0f);
    // The 4 m left take 800 ms at 5 m/s.
    EXPECT_EQ(kept->ArrivalTime() - kept->CornerTimes().front(), 800);
}

TEST_F(ClientPathfindingTest, ReInitSpeedRestartsFromTheFirstCorner) {
    auto path = ClientPathfinding::Create({{0, 0, 0}, {0, 0, 10}}, 2.0f, 0.0f);
    AdvanceMs(2500);
    ExpectNear(path->PositionNow(), {0, 0, 5});
    // The new speed does not carry on from z = 5: the walk starts over now, and 10 m at 5 m/s take
    // 2000 ms.
    path->ReInitSpeed(5.0f);
    ExpectNear(path->PositionNow(), {0, 0, 0});
    EXPECT_EQ(path->TimeTillDestinationReached(), 2000);
}

// A speed of zero gave infinite corner times cast to integers (undefined).
TEST_F(ClientPathfindingTest, SpeedThatIsNotPositiveGivesNoPath) {
    // NaN compares false with everything, so a check for "speed <= 0" alone would let it through.
    for (float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(ClientPathfinding::Create({{0, 0, 0}, {1, 0, 0}}, speed, 0.0f)) << speed;
    EXPECT_FALSE(ClientPathfinding::Create(std::vector<engine::Vector3>{}, 1.0f, 0.0f));

    auto path = ClientPathfinding::Create({{0, 0, 0}, {0, 0, 10}}, 2.0f, 0.0f);
    // On an existing path a refused speed changes nothing: 10 m at the old 2 m/s still take 5000
    // ms.
    path->ReInitSpeed(0.0f);
    EXPECT_FLOAT_EQ(path->SpeedInMeterPerSec(), 2.0f);
    EXPECT_EQ(path->TimeTillDestinationReached(), 5000);
}

TEST_F(ClientPathfindingTest, FuturePositionAtAndBeyondTheEnd) {
    auto path = ClientPathfinding::Create({{0, 0, 0}, {0, 0, 10}}, 10.0f, 0.0f);
    // The argument is milliseconds from now, not a server time. At 10 m/s, 5000 ms would lead to z
    // = 50, but the position stops at the last corner.
    ExpectNear(path->GetFuturePosition(500), {0, 0, 5});
    ExpectNear(path->GetFuturePosition(1000), {0, 0, 10});
    ExpectNear(path->GetFuturePosition(5000), {0, 0, 10});
}

}  // namespace
}  // namespace tolvan
