#pragma once

// An analytics tracker that keeps every event it is given, for tests to read.

#include <string>
#include <vector>

#include "services/ITracker.h"

namespace tolvan::testing {

class RecordingTracker : public ITracker {
public:
    bool IsInitialized() const override { return true; }
    bool IsEnabled() const override { return true; }
    std::string NewSession() override { return "session"; }
    void Setup() override {}
    void RecordEvent(const AnalyticsEvent& analyticsEvent) override { events.push_back(analyticsEvent); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }

    std::vector<AnalyticsEvent> events;
};

}  // namespace tolvan::testing
