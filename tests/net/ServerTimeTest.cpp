/*
 * Feeds ServerTime hand-made time answers and checks what it then reports as clock delta, latency,
 * countdowns, midnights and formatted times. A manual clock that starts at a UTC midnight serves
 * as the device clock, so results are exact to the millisecond. The measurements live in static
 * state, which the fixture resets around each test. Tests set or advance the clock, send answers
 * through TimeResponse or Sample, and then read the server clock back. The last two tests use
 * values at the ends of the 64-bit range.
 */
#include "net/time/ServerTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/time/Clock.h"
#include "engine/time/Player.h"

namespace tolvan {
namespace {

// 2026-01-01T00:00:00Z, the manual clock's start.
constexpr std::int64_t kStart = 1767225600000;

class ServerTimeTest : public ::testing::Test {
protected:
    // The clock must exist before the player that takes it, which holds because clock is declared
    // first. ServerTime is reset on the way in as well as on the way out, so samples left by
    // another test cannot enter the mean.
    ServerTimeTest() : clock(std::make_shared<engine::ManualClock>(kStart)), player(clock) { ServerTime::Reset(); }
    ~ServerTimeTest() override { ServerTime::Reset(); }

    std::int64_t Now() const { return ServerTime::CurrentTimeMillis(); }
    // One answer whose latency and delta come out as given.
    void Sample(std::int64_t latency, std::int64_t delta) {
        const std::int64_t now = Now();
        // ServerTime takes half the round trip as latency and adds it to the server's time, so the
        // arguments are worked out backwards from that. Sample(50, 1000) sends now - 100 and now +
        // 950: 100 / 2 = 50, and 950 + 50 = 1000.
        ServerTime::TimeResponse(now - 2 * latency, now + delta - latency);
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
};

TEST_F(ServerTimeTest, DeviceClockUntilTheFirstAnswer) {
    EXPECT_EQ(Now(), kStart);
    EXPECT_EQ(ServerTime::GetCurrentServerTime(), kStart);
    EXPECT_EQ(ServerTime::ClockDelta(), 0);
    // -1 marks that nothing has been measured, since 0 could be a real latency.
    EXPECT_EQ(ServerTime::GetAvgLatency(), -1);
}

TEST_F(ServerTimeTest, AnAnswerGivesHalfTheRoundTripAndTheCorrectedDelta) {
    const std::int64_t now = Now();
    // The odd round trip shows the rounding: 301 / 2 gives 150, and the delta is 5000 + 150 =
    // 5150.
    ServerTime::TimeResponse(now - 301, now + 5000);
    ASSERT_EQ(ServerTime::Syncs().size(), 1u);
    EXPECT_EQ(ServerTime::Syncs()[0], (TimeSync{150, 5150}));
    EXPECT_EQ(ServerTime::ClockDelta(), 5150);
    EXPECT_EQ(ServerTime::GetAvgLatency(), 150);
    EXPECT_EQ(ServerTime::GetCurrentServerTime(), now + 5150);
}

TEST_F(ServerTimeTest, TheDeltaIsTheMeanOfEverySampleRoundedTowardZero) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> deltas;
        std::int64_t expected;
    };
    // 3002 / 3 and -3 / 2 lose their fractions and give 1000 and -1. In the thirty-day case the
    // sum, 5'184'000'002, is too large even for unsigned 32 bits, so the adding must be done in
    // 64.
    const Case cases[] = {
        {"positive", {1000, 1001, 1001}, 1000},
        {"negative", {-1, -2}, -1},
        // A device clock 30 days behind the server: beyond what 32 bits hold.
        {"thirty days", {2'592'000'000, 2'592'000'002}, 2'592'000'001},
        {"a year either way", {31'536'000'000, -31'536'000'000, 31'536'000'000}, 10'512'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mean covers the samples since the last reset; without this the deltas of earlier
        // cases would weigh in.
        ServerTime::Reset();
        for (std::int64_t d : c.deltas) Sample(0, d);
        EXPECT_EQ(ServerTime::ClockDelta(), c.expected);
    }
}

TEST_F(ServerTimeTest, ADeviceClockFarOffStillMeasuresTheRightDelta) {
    // The device thinks it is 40 days earlier than the server does.
    const std::int64_t skew = -40LL * 86'400'000;
    clock->SetUtcOffsetMilliseconds(skew);
    const std::int64_t device = Now();
    ServerTime::TimeResponse(device - 100, kStart + 200);
    EXPECT_EQ(ServerTime::Syncs().back().latency, 50);
    // The device time cancels out once the delta is added to it: device + (kStart + 200 - device +
    // 50) = kStart + 250, whatever the skew.
    EXPECT_EQ(ServerTime::ClockDelta(), kStart + 200 - device + 50);
    EXPECT_EQ(ServerTime::GetCurrentServerTime(), kStart + 250);
}

TEST_F(ServerTimeTest, RemainingTimeAndProgress) {
    const std::int64_t t = ServerTime::GetCurrentServerTime();
    EXPECT_EQ(ServerTime::GetRemainingDurationFromSecondsInMillis(t, 2'592'000), 2'592'000'000);
    // This duration ended 5 ms ago; the countdown stops at 0 instead of giving -5.
    EXPECT_EQ(ServerTime::GetRemainingDurationFromMillisInMillis(t - 10, 5), 0);
    // The offset is taken off the end time: 3'600'000 - 30 * 60'000 = 1'800'000.
    EXPECT_EQ(ServerTime::GetRemainingDurationFromEndTimeAndOffsetInMinutesInMillis(t + 3'600'000, 30), 1'800'000);
    EXPECT_EQ(ServerTime::GetTimeToTimestampInMillis(t - 1), 0);
    EXPECT_EQ(ServerTime::GetTimeToTimestampInMillis(t + 7), 7);
    // Passed time is not held at 0 as the countdowns are: a timestamp 7 ms ahead gives -7.
    EXPECT_EQ(ServerTime::GetPassedMillis(t + 7), -7);

    struct Case {
        const char* name;
        std::int64_t start;
        std::int32_t seconds;
        float progress;
    };
    // Progress is elapsed time over duration, held between 0 and 1: 5'000 / 10'000 = 0.5. A zero
    // duration has no quotient, so it counts as finished from its start on and as not begun
    // before.
    const Case cases[] = {
        {"before the start", t + 10'000, 10, 0.0f},
        {"at the start", t, 10, 0.0f},
        {"half way", t - 5'000, 10, 0.5f},
        {"at the end", t - 10'000, 10, 1.0f},
        {"long after", t - 99'000, 10, 1.0f},
        {"zero duration, started", t, 0, 1.0f},
        {"zero duration, in the future", t + 1, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(ServerTime::GetProgressFromSeconds(c.start, c.seconds), c.progress);
    }
}

TEST_F(ServerTimeTest, InsideCompletedAndFutureAtTheEdges) {
    const std::int64_t t = ServerTime::GetCurrentServerTime();
    // A start equal to the current time still counts as future, so being inside begins one
    // millisecond later. At the other end the exact end time is already completed and no longer
    // inside.
    EXPECT_TRUE(ServerTime::IsStartTimeInFuture(t));
    EXPECT_FALSE(ServerTime::IsStartTimeInFuture(t - 1));
    EXPECT_FALSE(ServerTime::IsInsideFromSecondsDuration(t, 10));
    EXPECT_TRUE(ServerTime::IsInsideFromSecondsDuration(t - 1, 10));
    EXPECT_FALSE(ServerTime::IsInsideFromSecondsDuration(t - 10'000, 10));
    EXPECT_TRUE(ServerTime::IsDurationCompleted(t - 10'000, 10));
    EXPECT_FALSE(ServerTime::IsDurationCompleted(t - 9'999, 10));
}

TEST_F(ServerTimeTest, Midnights) {
    struct Case {
        const char* name;
        std::int64_t serverTime;
        std::int64_t next;
    };
    const Case cases[] = {
        {"one millisecond before midnight", kStart + 86'400'000 - 1, kStart + 86'400'000},
        {"exactly midnight", kStart, kStart + 86'400'000},
        {"noon", kStart + 43'200'000, kStart + 86'400'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerTime::Reset();
        // The delta moves the server clock to the moment of the case.
        Sample(0, c.serverTime - Now());
        EXPECT_EQ(ServerTime::GetCurrentServerTime(), c.serverTime);
        // Midnight belongs to the day it opens: at exactly kStart the next midnight is a whole day
        // away and today's is kStart itself.
        EXPECT_EQ(ServerTime::GetNextMidnightTimeInMillis(), c.next);
        EXPECT_EQ(ServerTime::GetTodayMidnightTimeInMillis(), c.next - 86'400'000);
        EXPECT_EQ(ServerTime::GetMilisecondsToMidnightInMillis(), c.next - c.serverTime);
        EXPECT_TRUE(ServerTime::IsBeforeTodayMidnight(c.next - 86'400'000 - 1));
        EXPECT_FALSE(ServerTime::IsBeforeTodayMidnight(c.next - 86'400'000));
    }
}

TEST_F(ServerTimeTest, Conversions) {
    EXPECT_EQ(ServerTime::MillisecondsToSecondsDuration(-1500), -1);
    EXPECT_EQ(ServerTime::MillisecondsToSecondsDuration(1999), 1);
    // 2'147'483 is the largest number of seconds whose milliseconds still fit in signed 32 bits.
    // The two lines after it need a 64-bit product.
    EXPECT_EQ(ServerTime::SecondsToMillisecondsDuration(2'147'483), 2'147'483'000);
    EXPECT_EQ(ServerTime::SecondsToMillisecondsTime(2'147'483'647), 2'147'483'647'000LL);
    EXPECT_EQ(ServerTime::MinutesToMillisecondsTime(2'147'483'647), 2'147'483'647LL * 60'000);
    clock->Advance(2.5);
    EXPECT_EQ(ServerTime::GetPassedSecondsNoClockDelta(kStart), 2);
    EXPECT_EQ(ServerTime::GetDateTimeFromTimeMillis(kStart),
              TimeUtilities::Jan1st1970 + std::chrono::milliseconds(kStart));
}

TEST_F(ServerTimeTest, ReadableTimes) {
    EXPECT_EQ(ServerTime::UnixTimeToReadableTimeUTC(3'723'004), "01:02:03.004");
    EXPECT_EQ(ServerTime::UnixTimeToReadableTimeUTC(kStart + 86'399'999), "23:59:59.999");
    // A time before the epoch falls into the end of the day before; a plain remainder of -1 would
    // give negative parts.
    EXPECT_EQ(ServerTime::UnixTimeToReadableTimeUTC(-1), "23:59:59.999");
    clock->SetLocalUtcOffsetMinutes(90);
    EXPECT_EQ(ServerTime::UnixTimeToReadableTime(3'723'004), "02:32:03.004");
    EXPECT_EQ(ServerTime::FormattedTime(), "01:30:00.000");
}

// Server timestamps at the ends of the range give countdowns that stop at the ends,
// never an overflowed value.
TEST_F(ServerTimeTest, TimestampsAtTheEndsOfTheRangeDoNotOverflow) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(ServerTime::GetTimeToTimestampInMillis(kMax), kMax - kStart);
    EXPECT_EQ(ServerTime::GetTimeToTimestampInMillis(kMin), 0);
    // kStart - kMin lies beyond kMax, so the result stops there. On the next line kStart - kMax
    // fits and stays exact.
    EXPECT_EQ(ServerTime::GetPassedMillis(kMin), kMax);
    EXPECT_EQ(ServerTime::GetPassedMillis(kMax), kStart - kMax);
    // The end time kMax + kMax is held at kMax before the current time is taken off.
    EXPECT_EQ(ServerTime::GetRemainingDurationFromMillisInMillis(kMax, kMax), kMax - kStart);
    EXPECT_EQ(ServerTime::GetRemainingDurationFromMillisInMillis(kMin, kMin), 0);
    EXPECT_EQ(ServerTime::GetRemainingDurationFromEndTimeAndOffsetInMinutesInMillis(kMin, 60), 0);
    EXPECT_EQ(ServerTime::GetRemainingDurationFromEndTimeAndOffsetInMinutesInMillis(kMax, -60), kMax - kStart);
    EXPECT_FLOAT_EQ(ServerTime::GetProgressFromSeconds(kMax, 60), 0.0f);
}

// A time answer is the server's word: values at the ends of the range (a broken or
// hostile server) must neither overflow the measurement nor any later reading of the
// server clock. An answer whose own arithmetic does not fit is no measurement and is dropped.
TEST_F(ServerTimeTest, TimeAnswersAtTheEndsOfTheRangeNeverOverflowTheClock) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* name;
        std::int64_t clientTime;
        std::int64_t serverTime;
        std::size_t kept;
        std::int64_t serverClock;
    };
    const Case cases[] = {
        {"client time at the lower end", kMin, kStart, 0, kStart},
        // Fits, however absurd: a round trip of minus half the range.
        {"client time at the upper end", kMax, kStart, 2, kStart + (kStart - kMax) / 2},
        {"server time at the lower end", kStart, kMin, 0, kStart},
        {"server time at the upper end", kStart, kMax, 2, kMax},
        {"server time just inside the lower end", kStart, kMin + kStart, 2, kMin + kStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerTime::Reset();
        ServerTime::TimeResponse(c.clientTime, c.serverTime);
        // The second, equal answer makes the mean add two large deltas. In the last case both are
        // kMin, and their plain sum would not fit in 64 bits.
        ServerTime::TimeResponse(c.clientTime, c.serverTime);
        EXPECT_EQ(ServerTime::Syncs().size(), c.kept);
        EXPECT_EQ(ServerTime::GetCurrentServerTime(), c.serverClock);
        (void)ServerTime::GetAvgLatency();
        (void)ServerTime::GetTodayMidnightTimeInMillis();
        EXPECT_GE(ServerTime::GetNextMidnightTimeInMillis(), ServerTime::GetTodayMidnightTimeInMillis());
        EXPECT_GE(ServerTime::GetMilisecondsToMidnightInMillis(), 0);
    }
    // The device clock going on past a server clock at the end stops there.
    ServerTime::Reset();
    // The delta becomes kMax - kStart, so two seconds later the device time plus the delta would
    // pass kMax by 2000.
    ServerTime::TimeResponse(kStart, kMax);
    clock->Advance(2.0);
    EXPECT_EQ(ServerTime::GetCurrentServerTime(), kMax);
    EXPECT_EQ(ServerTime::GetNextMidnightTimeInMillis(), kMax);
}

}  // namespace
}  // namespace tolvan
