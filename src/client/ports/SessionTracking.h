#pragma once

// The session's analytics, reported through Tracking.

#include "net/ISessionTracking.h"

namespace tolvan {

class SessionTracking final : public ISessionTracking {
public:
    void SetCountry(const std::string& country) override;
    const std::optional<std::string>& GeoCountry() const override;
    void TrackException(const std::string& logString, const std::string& stackTrace) override;
};

}  // namespace tolvan
