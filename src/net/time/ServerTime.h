#pragma once

// The server clock: the device's UTC clock plus a delta measured against the server after
// each connection. Every game timer goes through here; nothing else reads the device clock
// for game logic. Times are milliseconds since 1970-01-01 00:00 UTC. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/TimeUtilities.h"
#include "net/time/TimeSync.h"

namespace tolvan {

class ServerTime {
public:
    using DateTime = TimeUtilities::DateTime;

    ServerTime() = delete;

    // Device UTC time in whole milliseconds.
    static std::int64_t CurrentTimeMillis();
    static std::int64_t GetCurrentServerTime();
    // The mean delta of every measurement so far; 0 before the first.
    static std::int64_t ClockDelta();
    static const std::vector<TimeSync>& Syncs();

    static std::int64_t GetTimeToTimestampInMillis(std::int64_t timestampMillis);
    static std::int64_t GetPassedMillis(std::int64_t startTimeMillis);
    static std::int64_t GetRemainingDurationFromMillisInMillis(std::int64_t startTimeMillis,
                                                               std::int64_t durationMillis);
    static std::int64_t GetRemainingDurationFromSecondsInMillis(std::int64_t startTimeMillis,
                                                                std::int32_t durationSeconds);
    static std::int64_t GetRemainingDurationFromEndTimeAndOffsetInMinutesInMillis(std::int64_t endTimeMillis,
                                                                                  std::int32_t durationMinutes);
    // 0 before the start, 1 from the end on; a zero duration is complete once started.
    static float GetProgressFromSeconds(std::int64_t startTimeMillis, std::int32_t durationSeconds);
    static bool IsInsideFromSecondsDuration(std::int64_t startTimeMillis, std::int32_t durationSeconds);
    static bool IsDurationCompleted(std::int64_t startTimeMillis, std::int32_t durationSeconds);
    // Equal counts as future.
    static bool IsStartTimeInFuture(std::int64_t startTimeMillis);

    static DateTime GetDateTimeFromTimeMillis(std::int64_t timeMillis);
    static std::int64_t GetTodayMidnightTimeInMillis();
    static std::int64_t GetNextMidnightTimeInMillis();
    static std::int64_t GetMilisecondsToMidnightInMillis();
    static bool IsBeforeTodayMidnight(std::int64_t timestampMillis);

    static std::int32_t SecondsToMillisecondsDuration(std::int32_t seconds);
    static std::int64_t SecondsToMillisecondsTime(std::int32_t seconds);
    static std::int64_t MinutesToMillisecondsTime(std::int32_t minutes);
    // Rounded toward zero.
    static std::int32_t MillisecondsToSecondsDuration(std::int64_t milliseconds);
    // Device clock without the delta.
    static std::int32_t GetPassedSecondsNoClockDelta(std::int64_t startTimeMillis);

    // Records the answer to one time request.
    static void TimeResponse(std::int64_t clientTime, std::int64_t serverTime);
    static void RecalculateClockDelta();
    // -1 before the first measurement.
    static std::int64_t GetAvgLatency();

    // "hh:mm:ss.fff" of the device clock in local time.
    static std::string FormattedTime();
    static std::string UnixTimeToReadableTime(std::int64_t timestamp);
    static std::string UnixTimeToReadableTimeUTC(std::int64_t timestamp);

    // Forgets every measurement (tests).
    static void Reset();

private:
    static std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor);
};

}  // namespace tolvan
