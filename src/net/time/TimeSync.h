#pragma once

#include <cstdint>

namespace tolvan {

// One measurement against the server clock, in milliseconds: half the round trip, and
// server time minus device time corrected by it. 64-bit, so a device clock that is weeks
// off still gives the right delta.
struct TimeSync {
    std::int64_t latency = 0;
    std::int64_t clockDelta = 0;

    bool operator==(const TimeSync&) const = default;
};

}  // namespace tolvan
