/*
 * Keeps the clock measurements and their mean delta, and answers timer questions from device time
 * plus that delta. TimeResponse appends a sample and has RecalculateClockDelta refresh the mean;
 * the remaining-time, progress and midnight methods then read it through GetCurrentServerTime, so
 * one new answer can move all of them, even backwards. With no samples the delta is 0 and server
 * time equals device time.
 */
#include "net/time/ServerTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/util/SaturatingMath.h"
#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

namespace {

constexpr std::int64_t MillisPerDay = 86'400'000;

// The non-negative remainder of a millisecond time within its UTC day.
std::int64_t MillisOfDay(std::int64_t timestamp) { return ((timestamp % MillisPerDay) + MillisPerDay) % MillisPerDay; }

// The integer mean, rounded toward zero, of one field of the samples; the sum is taken
// wide enough that no number of samples can overflow it.
template <class Field>
std::int64_t Mean(const std::vector<TimeSync>& syncs, Field field) {
    __int128 sum = 0;
    for (const TimeSync& sync : syncs) sum += sync.*field;
    // The size must not be 0; both callers return early on an empty list.
    return static_cast<std::int64_t>(sum / static_cast<__int128>(syncs.size()));
}

// clockDelta caches the mean of syncs, so whoever changes the list must also refresh it, as
// TimeResponse and Reset do.
struct State {
    std::vector<TimeSync> syncs;
    std::int64_t clockDelta = 0;
};

State& Clock() {
    static State state;
    return state;
}

}  // namespace

std::int64_t ServerTime::FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t q = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --q;
    return q;
}

std::int64_t ServerTime::CurrentTimeMillis() { return (TimeUtilities::UtcNow() - TimeUtilities::Jan1st1970).count(); }

std::int64_t ServerTime::GetCurrentServerTime() { return SaturatingAdd(CurrentTimeMillis(), Clock().clockDelta); }

std::int64_t ServerTime::ClockDelta() { return Clock().clockDelta; }

const std::vector<TimeSync>& ServerTime::Syncs() { return Clock().syncs; }

std::int64_t ServerTime::GetTimeToTimestampInMillis(std::int64_t timestampMillis) {
    return std::max<std::int64_t>(SaturatingSub(timestampMillis, GetCurrentServerTime()), 0);
}

// Not clamped, unlike the remaining times: a start still ahead gives a negative result.
std::int64_t ServerTime::GetPassedMillis(std::int64_t startTimeMillis) {
    return SaturatingSub(GetCurrentServerTime(), startTimeMillis);
}

// Counts down to start plus duration: with start 10'000, duration 5'000 and server time 12'000 it
// gives 3'000, and 0 from 15'000 on. Before the start it exceeds the duration: at 8'000 it gives
// 7'000.
std::int64_t ServerTime::GetRemainingDurationFromMillisInMillis(std::int64_t startTimeMillis,
                                                                std::int64_t durationMillis) {
    return std::max<std::int64_t>(
        0, SaturatingSub(SaturatingAdd(startTimeMillis, durationMillis), GetCurrentServerTime()));
}

std::int64_t ServerTime::GetRemainingDurationFromSecondsInMillis(std::int64_t startTimeMillis,
                                                                 std::int32_t durationSeconds) {
    return GetRemainingDurationFromMillisInMillis(startTimeMillis, SecondsToMillisecondsTime(durationSeconds));
}

// The offset is taken back from the end: end 600'000 with 2 minutes counts down to 480'000, so at
// server time 300'000 it gives 180'000.
std::int64_t ServerTime::GetRemainingDurationFromEndTimeAndOffsetInMinutesInMillis(std::int64_t endTimeMillis,
                                                                                   std::int32_t durationMinutes) {
    return std::max<std::int64_t>(
        0, SaturatingSub(SaturatingSub(endTimeMillis, MinutesToMillisecondsTime(durationMinutes)),
                         GetCurrentServerTime()));
}

float ServerTime::GetProgressFromSeconds(std::int64_t startTimeMillis, std::int32_t durationSeconds) {
    const std::int64_t durationMillis = SecondsToMillisecondsTime(durationSeconds);
    const auto remaining = static_cast<float>(GetRemainingDurationFromMillisInMillis(startTimeMillis, durationMillis));
    const auto duration = static_cast<float>(durationMillis);
    // Handled apart to avoid dividing by zero; with a zero duration, time remaining means the
    // start is still ahead.
    if (!(duration > 0.0f)) return remaining > 0.0f ? 0.0f : 1.0f;
    float progress = 1.0f - remaining / duration;
    // Before the start more than the whole duration remains: 12 s left of 10 s gives -0.2, raised
    // to 0; 2.5 s left gives 0.75.
    progress = std::max(progress, 0.0f);
    return std::min(progress, 1.0f);
}

// Both ends are excluded: false in the start millisecond itself, which IsStartTimeInFuture still
// counts as future, and false once nothing remains.
bool ServerTime::IsInsideFromSecondsDuration(std::int64_t startTimeMillis, std::int32_t durationSeconds) {
    return GetRemainingDurationFromSecondsInMillis(startTimeMillis, durationSeconds) > 0 &&
           startTimeMillis < GetCurrentServerTime();
}

bool ServerTime::IsDurationCompleted(std::int64_t startTimeMillis, std::int32_t durationSeconds) {
    return GetRemainingDurationFromSecondsInMillis(startTimeMillis, durationSeconds) <= 0;
}

bool ServerTime::IsStartTimeInFuture(std::int64_t startTimeMillis) { return startTimeMillis >= GetCurrentServerTime(); }

ServerTime::DateTime ServerTime::GetDateTimeFromTimeMillis(std::int64_t timeMillis) {
    return TimeUtilities::Jan1st1970 + std::chrono::milliseconds(timeMillis);
}

// Midnight is that of the UTC day on the server clock, not the player's local day: 90'000'000 is
// 3'600'000 into its day, so the result is 86'400'000.
std::int64_t ServerTime::GetTodayMidnightTimeInMillis() {
    const std::int64_t now = GetCurrentServerTime();
    return SaturatingSub(now, MillisOfDay(now));
}

std::int64_t ServerTime::GetNextMidnightTimeInMillis() {
    return SaturatingAdd(GetTodayMidnightTimeInMillis(), MillisPerDay);
}

std::int64_t ServerTime::GetMilisecondsToMidnightInMillis() {
    return SaturatingSub(GetNextMidnightTimeInMillis(), GetCurrentServerTime());
}

bool ServerTime::IsBeforeTodayMidnight(std::int64_t timestampMillis) {
    return timestampMillis < GetTodayMidnightTimeInMillis();
}

std::int32_t ServerTime::SecondsToMillisecondsDuration(std::int32_t seconds) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(seconds) * 1000);
}

std::int64_t ServerTime::SecondsToMillisecondsTime(std::int32_t seconds) {
    return static_cast<std::int64_t>(seconds) * 1000;
}

std::int64_t ServerTime::MinutesToMillisecondsTime(std::int32_t minutes) {
    return static_cast<std::int64_t>(minutes) * 60000;
}

std::int32_t ServerTime::MillisecondsToSecondsDuration(std::int64_t milliseconds) {
    return static_cast<std::int32_t>(milliseconds / 1000);
}

std::int32_t ServerTime::GetPassedSecondsNoClockDelta(std::int64_t startTimeMillis) {
    return static_cast<std::int32_t>((CurrentTimeMillis() - startTimeMillis) / 1000);
}

// clientTime has to be the device time at sending, so that now minus clientTime is the round trip;
// the answer is taken to have spent half of it on the way back. Sent at 1'000, answered with 6'050
// and received at 1'100: latency 50, offset 4'950, delta 5'000.
void ServerTime::TimeResponse(std::int64_t clientTime, std::int64_t serverTime) {
    const std::int64_t now = CurrentTimeMillis();
    // Both values come from the server: an answer whose arithmetic leaves the range of a
    // millisecond time measures nothing and would poison the mean of every later one.
    std::int64_t roundTrip = 0;
    std::int64_t offset = 0;
    std::int64_t clockDelta = 0;
    if (__builtin_sub_overflow(now, clientTime, &roundTrip) || __builtin_sub_overflow(serverTime, now, &offset) ||
        __builtin_add_overflow(offset, roundTrip / 2, &clockDelta)) {
        engine::Debug::LogError("Ignoring a time answer out of range (client time " + std::to_string(clientTime) +
                                ", server time " + std::to_string(serverTime) + ")");
        return;
    }
    const std::int64_t latency = roundTrip / 2;
    Clock().syncs.push_back(TimeSync{latency, clockDelta});
    RecalculateClockDelta();
}

void ServerTime::RecalculateClockDelta() {
    State& state = Clock();
    if (state.syncs.empty()) {
        state.clockDelta = 0;
        return;
    }
    state.clockDelta = Mean(state.syncs, &TimeSync::clockDelta);
}

std::int64_t ServerTime::GetAvgLatency() {
    const State& state = Clock();
    if (state.syncs.empty()) return -1;
    return Mean(state.syncs, &TimeSync::latency);
}

std::string ServerTime::FormattedTime() { return UnixTimeToReadableTime(CurrentTimeMillis()); }

// Adds the device's offset and formats the sum as if it were UTC; the offset is asked for without
// a date, so it does not depend on the timestamp.
std::string ServerTime::UnixTimeToReadableTime(std::int64_t timestamp) {
    return UnixTimeToReadableTimeUTC(
        SaturatingAdd(timestamp, static_cast<std::int64_t>(engine::Time::LocalUtcOffsetMinutes()) * 60000));
}

// Only the time of day is shown, the date is dropped. Times before 1970 work too: -1 becomes
// 86'399'999 and reads 23:59:59.999.
std::string ServerTime::UnixTimeToReadableTimeUTC(std::int64_t timestamp) {
    const std::int64_t ofDay = MillisOfDay(timestamp);
    return fmt::format("{:02}:{:02}:{:02}.{:03}", ofDay / 3'600'000, ofDay / 60'000 % 60, ofDay / 1000 % 60,
                       ofDay % 1000);
}

void ServerTime::Reset() {
    Clock().syncs.clear();
    Clock().clockDelta = 0;
}

}  // namespace tolvan
