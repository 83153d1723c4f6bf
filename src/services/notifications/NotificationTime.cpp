#include "services/notifications/NotificationTime.h"

#include <cstdio>
#include <ctime>

#include "engine/time/Time.h"

namespace tolvan {

namespace {

constexpr std::int64_t TicksPerMinute = 60 * 1000 * NotificationTime::TicksPerMillisecond;

std::int64_t OffsetTicksAt(std::int64_t utcTicks) {
    return std::int64_t{engine::Time::LocalUtcOffsetMinutesAt(NotificationTime::ToUnixMillis(utcTicks))} *
           TicksPerMinute;
}

}  // namespace

std::int64_t NotificationTime::UtcNow() { return FromUnixMillis(engine::Time::UtcNowMilliseconds()); }

std::int64_t NotificationTime::ToLocal(std::int64_t utcTicks) { return utcTicks + OffsetTicksAt(utcTicks); }

std::int64_t NotificationTime::FromLocal(std::int64_t localTicks) {
    // The offset depends on the instant being looked for: guess with the offset at the local
    // time read as UTC, then take the offset at the guess. Inside a change's gap or overlap
    // the result is one of its two readings, as the phone's own conversion gives.
    const std::int64_t guess = localTicks - OffsetTicksAt(localTicks);
    return localTicks - OffsetTicksAt(guess);
}

std::string NotificationTime::FormatForId(std::int64_t localTicks) {
    const std::int64_t sinceEpoch = localTicks - UnixEpochTicks;
    const std::int64_t ticksPerSecond = 1000 * TicksPerMillisecond;
    std::int64_t seconds = sinceEpoch / ticksPerSecond;
    std::int64_t fraction = sinceEpoch % ticksPerSecond;
    if (fraction < 0) {
        fraction += ticksPerSecond;
        seconds -= 1;
    }
    const auto asTime = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&asTime, &parts);
    char text[32];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06lld", parts.tm_year % 100, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<long long>(fraction / 10));
    return text;
}

}  // namespace tolvan
