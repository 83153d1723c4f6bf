#pragma once

// The epoch the server clock counts from, and the current UTC time.

#include <chrono>

namespace tolvan {

class TimeUtilities {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    // 1970-01-01 00:00:00 UTC.
    static constexpr DateTime Jan1st1970{};

    // The device clock of the frame loop (the system clock when no loop runs).
    static DateTime UtcNow();
};

}  // namespace tolvan
