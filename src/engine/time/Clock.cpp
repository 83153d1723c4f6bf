/*
 * Real time is read from the system on each call, while manual time derives from one counter of
 * seconds plus a start and a skew.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace tolvan::engine {

double RealClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t RealClock::UtcNowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int RealClock::LocalUtcOffsetMinutes() { return LocalUtcOffsetMinutesAt(UtcNowMilliseconds()); }

int RealClock::LocalUtcOffsetMinutesAt(std::int64_t utcMilliseconds) {
    const auto now = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    std::tm utc{};
    // Applies the zone rules in force at that instant, so summer and winter dates can differ.
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // timegm of both broken-down times gives their difference without the DST guesswork of mktime.
    const long diff = static_cast<long>(timegm(&local) - timegm(&utc));
    // At UTC+5:30 the difference is 19800 seconds, giving 330; zones west of UTC come out
    // negative.
    return static_cast<int>(diff / 60);
}

ManualClock::ManualClock(std::int64_t utcStartMilliseconds) : utcStart_(utcStartMilliseconds) {}

std::int64_t ManualClock::UtcNowMilliseconds() {
    // Fractions of a millisecond are cut.
    return utcStart_ + static_cast<std::int64_t>(now_ * 1000.0) + utcSkew_;
}

void ManualClock::Advance(double seconds) {
    // NaN fails this test too.
    if (seconds > 0.0) now_ += seconds;
}

}  // namespace tolvan::engine
