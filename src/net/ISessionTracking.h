#pragma once

// The analytics of the session, for the login flow and the session's handlers below the
// analytics: the player's country from the login answer and the report of a first
// connection that timed out. The client implements it on the analytics and installs it at
// start-up (client/InstallPorts).

#include <optional>
#include <string>

#include "core/Port.h"

namespace tolvan {

class ISessionTracking : public Port<ISessionTracking> {
public:
    static constexpr const char* PortName = "ISessionTracking";

    virtual ~ISessionTracking() = default;

    virtual void SetCountry(const std::string& country) = 0;
    // None until the first login answer.
    virtual const std::optional<std::string>& GeoCountry() const = 0;
    virtual void TrackException(const std::string& logString, const std::string& stackTrace) = 0;
};

}  // namespace tolvan
