/*
 * Builds analytics events and passes them to the stored back end. All state sits in one static
 * record: the tracker, the country and the count of log events. Each event goes through
 * TrackEventNoStandardFields, which drops it without queueing unless IsTrackingAllowed agrees.
 */
#include "services/Tracking.h"

#include <cstddef>
#include <utility>

namespace tolvan {

namespace {

constexpr std::size_t MaxDetailLength = 512;
constexpr int LoggingHardTotalLimit = 10;

struct TrackingState {
    std::shared_ptr<ITracker> tracker;
    std::optional<std::string> geoCountry;
    int loggingRequests = 0;
};

// Created on first use, so it does not depend on the initialization order of other static objects.
TrackingState& State() {
    static TrackingState state;
    return state;
}

std::string FirstChars(const std::string& text, std::size_t count) { return text.substr(0, count); }

std::string LastChars(const std::string& text, std::size_t count) {
    // The size check keeps the subtraction from wrapping below zero. With count 512, a text of 600
    // starts at 88 and a text of 300 is returned whole.
    return text.size() <= count ? text : text.substr(text.size() - count);
}

}  // namespace

void Tracking::Initialize(std::shared_ptr<ITracker> tracker) { State().tracker = std::move(tracker); }

ITracker* Tracking::Tracker() { return State().tracker.get(); }

void Tracking::SetCountry(const std::string& country) { State().geoCountry = country; }

const std::optional<std::string>& Tracking::GeoCountry() { return State().geoCountry; }

bool Tracking::IsTrackingAllowed() {
    ITracker* tracker = Tracker();
    // A missing or disabled back end is a normal state and stays silent; only one that is enabled
    // but not initialized earns a warning.
    if (tracker == nullptr || !tracker->IsEnabled()) return false;
    if (!tracker->IsInitialized()) {
        engine::Debug::LogWarning("Tracking: the analytics back end is not initialized");
        return false;
    }
    return true;
}

void Tracking::TrackEventNoStandardFields(const AnalyticsEvent& analyticsEvent) {
    if (IsTrackingAllowed()) Tracker()->RecordEvent(analyticsEvent);
}

void Tracking::TrackLogging(const std::string& logString, engine::LogType type) {
    TrackingState& state = State();
    if (state.loggingRequests >= LoggingHardTotalLimit) return;
    // Counted before the permission check, so entries dropped while tracking is off use up the
    // limit too.
    ++state.loggingRequests;
    AnalyticsEvent analyticsEvent("logs");
    analyticsEvent.AddParam("logDetail", FirstChars(logString, MaxDetailLength))
        .AddParam("logType", engine::LogTypeName(type))
        .AddParam("repetitionCount", int64_t{1});
    TrackEventNoStandardFields(analyticsEvent);
}

void Tracking::TrackException(const std::string& logString, const std::string& stackTrace) {
    const std::string detail = logString + "\n - \n" + stackTrace;
    AnalyticsEvent analyticsEvent("exceptions");
    // The two fields keep opposite ends of the trace. With a message of 100 characters and a trace
    // of 2000, logDetail holds the message, the 5-character separator and the first 407 of the
    // trace, while stackTrace holds its last 512.
    analyticsEvent.AddParam("logDetail", FirstChars(detail, MaxDetailLength))
        .AddParam("stackTrace", LastChars(stackTrace, MaxDetailLength))
        .AddParam("repetitionCount", int64_t{1});
    TrackEventNoStandardFields(analyticsEvent);
}

void Tracking::TrackAssetBundleMetrics(int assetBundleDownloadDuration, int failureCount) {
    AnalyticsEvent analyticsEvent("loading");
    analyticsEvent.AddParam("stepName", std::string("assetBundleDownloadDuration"))
        .AddParam("loadingTime", int64_t{assetBundleDownloadDuration})
        .AddParam("failureCount", int64_t{failureCount});
    TrackEventNoStandardFields(analyticsEvent);
}

// Gives up the tracker as well as the country and restarts the log count at 0.
void Tracking::Reset() { State() = TrackingState{}; }

}  // namespace tolvan
