#pragma once

// Sums and differences of 64-bit values that come from outside (a server's timestamps, a
// record's durations): a value near either end of the range stops at that end instead of
// overflowing, so a countdown or a comparison built on it stays well defined.

#include <cstdint>
#include <limits>

namespace tolvan {

inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (!__builtin_add_overflow(a, b, &result)) return result;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (!__builtin_sub_overflow(a, b, &result)) return result;
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace tolvan
