/*
 * Forwards each call to the static Tracking functions. The object keeps no state of its own, so
 * all its instances act on the same tracking.
 */
#include "client/ports/SessionTracking.h"

#include "services/analytics/Tracking.h"

namespace tolvan {

void SessionTracking::SetCountry(const std::string& country) { Tracking::SetCountry(country); }

const std::optional<std::string>& SessionTracking::GeoCountry() const { return Tracking::GeoCountry(); }

void SessionTracking::TrackException(const std::string& logString, const std::string& stackTrace) {
    Tracking::TrackException(logString, stackTrace);
}

}  // namespace tolvan
