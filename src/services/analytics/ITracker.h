#pragma once

#include <string>

#include "services/analytics/AnalyticsEvent.h"

namespace tolvan {

// The analytics back end behind the tracking facade.
class ITracker {
public:
    virtual ~ITracker() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsEnabled() const = 0;
    // Starts a new session and returns its id.
    virtual std::string NewSession() = 0;
    virtual void Setup() = 0;
    virtual void RecordEvent(const AnalyticsEvent& analyticsEvent) = 0;
};

}  // namespace tolvan
