#pragma once

// The analytics back end behind the facade: configures the analytics SDK from the build
// environment at every login, starts it once per run with the player id as user id, and
// hands it the recorded events. An incomplete build environment leaves analytics off.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/ITracker.h"

namespace tolvan {

class BuildEnvironmentData;

class AnalyticsBackend : public engine::Component, public ITracker {
public:
    static void RegisterType();

    // Becomes the facade's back end.
    void Awake() override;
    void OnDestroy() override;

    bool IsInitialized() const override { return isInitialized; }
    bool IsEnabled() const override { return isEnabled; }
    std::string NewSession() override;
    void Setup() override;
    // With an explicit record (tests); Setup reads the app package's.
    void Setup(const BuildEnvironmentData& environment);
    void RecordEvent(const AnalyticsEvent& analyticsEvent) override;

    bool isInitialized = false;
    bool isEnabled = false;
};

}  // namespace tolvan
