#pragma once

// Asks the analytics back end for the A/B test parameters after every login.

#include "core/EventPayload.h"

namespace tolvan {

class ABTestManager {
public:
    // Subscribes to `TrackingInitialized`, which analytics posts at every login.
    ABTestManager();
    ABTestManager(const ABTestManager&) = delete;
    ABTestManager& operator=(const ABTestManager&) = delete;

private:
    void OnTrackingInitialized(const EventPayload& data);
};

}  // namespace tolvan
