#pragma once

// The session's analytics as a test sees them: the country it was given and every
// exception report, in order. Put in with ScopedPort<ISessionTracking>.

#include <optional>
#include <string>
#include <vector>

#include "net/ISessionTracking.h"

namespace tolvan::testing {

class RecordingSessionTracking final : public ISessionTracking {
public:
    void SetCountry(const std::string& value) override { country = value; }
    const std::optional<std::string>& GeoCountry() const override { return country; }
    void TrackException(const std::string& logString, const std::string&) override { exceptions.push_back(logString); }

    std::optional<std::string> country;
    std::vector<std::string> exceptions;
};

}  // namespace tolvan::testing
