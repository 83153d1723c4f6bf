#pragma once

// Delivery times are counted as the phone's date-and-time values are, in 100-ns ticks since
// 0001-01-01 00:00, here of UTC: nothing finer than a millisecond is lost between the file
// and the pending list, and the local time the file holds is the instant shown with the
// offset in force at that instant (a reminder due after a daylight-saving change is not an
// hour off).

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace tolvan {

class NotificationTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

    static constexpr std::int64_t TicksPerMillisecond = 10000;
    // 1970-01-01 00:00 counted from 0001-01-01 00:00.
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    // The device clock, UTC.
    static std::int64_t UtcNow();
    static constexpr std::int64_t FromUnixMillis(std::int64_t millis) {
        return UnixEpochTicks + millis * TicksPerMillisecond;
    }
    // Rounded down to the millisecond the phone's service counts in.
    static constexpr std::int64_t ToUnixMillis(std::int64_t ticks) {
        const std::int64_t sinceEpoch = ticks - UnixEpochTicks;
        return sinceEpoch / TicksPerMillisecond - (sinceEpoch % TicksPerMillisecond < 0 ? 1 : 0);
    }
    static constexpr std::int64_t FromMillisSpan(std::int64_t millis) { return millis * TicksPerMillisecond; }

    // UTC ticks and the device's local ticks of the same instant.
    static std::int64_t ToLocal(std::int64_t utcTicks);
    static std::int64_t FromLocal(std::int64_t localTicks);
    // "yyMMddHHmmssffffff" of a local time.
    static std::string FormatForId(std::int64_t localTicks);
};

}  // namespace tolvan
