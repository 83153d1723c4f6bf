#pragma once

// An analytics tracker that keeps every event it is given, for tests to read. Enabled and
// initialized unless a test switches it.

#include <string>
#include <vector>

#include "services/analytics/ITracker.h"

namespace tolvan::testing {

class RecordingTracker : public ITracker {
public:
    bool IsInitialized() const override { return initialized; }
    bool IsEnabled() const override { return enabled; }
    std::string NewSession() override { return "session"; }
    void Setup() override { ++setups; }
    void RecordEvent(const AnalyticsEvent& analyticsEvent) override { events.push_back(analyticsEvent); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    std::vector<AnalyticsEvent> events;
    bool initialized = true;
    bool enabled = true;
    int setups = 0;
};

}  // namespace tolvan::testing
