#include "core/util/TimeUtilities.h"

#include "engine/time/Time.h"

namespace tolvan {

TimeUtilities::DateTime TimeUtilities::UtcNow() {
    // The player's clock, so tests can step or skew the device clock.
    return Jan1st1970 + std::chrono::milliseconds(engine::Time::UtcNowMilliseconds());
}

}  // namespace tolvan
