/*
 * Connects the tracking facade to the analytics SDK. Awake offers the component as the facade's
 * tracker, Setup checks the build environment and starts the SDK, and RecordEvent converts each
 * event and forwards it. The isEnabled and isInitialized flags tell the facade whether events may
 * be sent, so both must be true before it passes any on. Setup may run repeatedly, but the SDK is
 * started only the first time it gets that far.
 */
#include "services/analytics/AnalyticsBackend.h"

#include "core/Account.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/config/BuildEnvironmentData.h"
#include "net/config/GameVersion.h"
#include "platform/AnalyticsSdk.h"
#include "services/analytics/ABTestManager.h"
#include "services/analytics/Tracking.h"

namespace tolvan {

namespace {

// The first missing piece of the configuration, logged as the environment asks; false
// when analytics cannot be configured.
bool IsComplete(const BuildEnvironmentData& environment) {
    // The checks stop at the first gap, so one message is logged per setup. A missing key is an
    // ordinary log entry on MacServer and Localhost and an error in the other environments.
    if (environment.AnalyticsEnvironmentKey.empty()) {
        const std::string message = "Analytics: the analytics environment key is not set up";
        if (environment.Environment == BuildEnvironment::MacServer ||
            environment.Environment == BuildEnvironment::Localhost) {
            engine::Debug::Log(message);
        } else {
            engine::Debug::LogError(message);
        }
        return false;
    }
    if (environment.AnalyticsCollectUrl.empty()) {
        engine::Debug::LogWarning("Analytics: the collect URL is not set up");
        return false;
    }
    if (environment.AnalyticsEngageUrl.empty()) {
        engine::Debug::LogWarning("Analytics: the engage URL is not set up");
        return false;
    }
    return true;
}

}  // namespace

void AnalyticsBackend::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<AnalyticsBackend>("Tolvan.AnalyticsBackend");
        return true;
    }();
    (void)registered;
}

void AnalyticsBackend::Awake() {
    // The component belongs to its scene object; the facade only borrows it.
    Tracking::Initialize(std::shared_ptr<ITracker>(std::shared_ptr<ITracker>(), this));
}

// The facade's pointer neither owns this component nor notices its end, so it has to be withdrawn
// here.
void AnalyticsBackend::OnDestroy() { Tracking::DetachTracker(this); }

std::string AnalyticsBackend::NewSession() {
    platform::AnalyticsSdk& sdk = platform::AnalyticsSdk::Current();
    // Without a player id above 0 no new session is opened, and the SDK's current session id is
    // returned.
    if (Game::Account().MyPlayerId > 0) sdk.NewSession();
    return sdk.SessionId();
}

void AnalyticsBackend::Setup() {
    const std::optional<BuildEnvironmentData> environment = BuildEnvironmentData::LoadFromResources();
    // With no environment record nothing changes, and both flags keep their values.
    if (!environment) return;
    Setup(*environment);
}

void AnalyticsBackend::Setup(const BuildEnvironmentData& environment) {
    // Returns before isEnabled is written, so on a first setup with a gap it remains false.
    if (!IsComplete(environment)) return;
    // Written on every setup, so a later login can switch tracking off while isInitialized stays
    // true; the facade tests isEnabled first.
    isEnabled = environment.AnalyticsEnabled;
    if (!isEnabled) {
        engine::Debug::Log("Analytics: analytics is not enabled; no client-side tracking will happen");
        return;
    }
    platform::AnalyticsSdk& sdk = platform::AnalyticsSdk::Current();
    // Set before the start, so parameters that arrive early already have a handler. It captures
    // nothing and looks the manager up when it is called.
    sdk.SetDefaultGameParameterHandler(
        [](const nlohmann::json& parameters) { Game::ABTestManager().HandleGameParameter(parameters); });
    // Filled on each setup but passed only to Start, so changed values have no effect once the SDK
    // is running.
    platform::AnalyticsSdkConfiguration configuration;
    configuration.EnvironmentKey = environment.AnalyticsEnvironmentKey;
    configuration.CollectUrl = environment.AnalyticsCollectUrl;
    configuration.EngageUrl = environment.AnalyticsEngageUrl;
    configuration.HashSecret = environment.AnalyticsHashSecret;
    configuration.ClientVersion = GameVersion::GetVersion();
    configuration.LogLevel = environment.AnalyticsLoggingLevel;
    configuration.SessionTimeoutSeconds = 300;
    configuration.AutomaticEvents = false;
    // The SDK runs for the whole run under the first login's player.
    if (!isInitialized) sdk.Start(configuration, std::to_string(Game::Account().MyPlayerId));
    // Reached only with analytics enabled and the SDK started, and not reset here afterwards; this
    // is what keeps the next setup from starting it again.
    isInitialized = true;
    // The session id travels with the login request: it stays out of the log.
    engine::Debug::Log("Analytics: started for user " + sdk.UserId());
}

void AnalyticsBackend::RecordEvent(const AnalyticsEvent& analyticsEvent) {
    platform::AnalyticsSdk::Current().RecordEvent(analyticsEvent.ToSdkEvent());
}

}  // namespace tolvan
