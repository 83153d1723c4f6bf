#pragma once

// The one entry point through which the client reports analytics events. Nothing is
// sent unless a back end is set, enabled and initialized.

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Log.h"
#include "services/ITracker.h"

namespace tolvan {

class Tracking {
public:
    Tracking() = delete;

    // Stores the back end (the analytics component calls it when created).
    static void Initialize(std::shared_ptr<ITracker> tracker);
    static ITracker* Tracker();

    static void SetCountry(const std::string& country);
    // None until the first login answer.
    static const std::optional<std::string>& GeoCountry();

    static bool IsTrackingAllowed();
    static void TrackEventNoStandardFields(const AnalyticsEvent& analyticsEvent);

    // An error or assertion log entry becomes a "logs" event; from the 11th entry of
    // the run on nothing more is sent, so a log storm cannot flood analytics.
    static void TrackLogging(const std::string& logString, engine::LogType type);
    // An exception log entry becomes an "exceptions" event.
    static void TrackException(const std::string& logString, const std::string& stackTrace);

    // A "loading" event for the first asset-bundle download: its duration in whole seconds
    // and how many downloads failed on the way.
    static void TrackAssetBundleMetrics(int assetBundleDownloadDuration, int failureCount);

    // Back to the state at start-up (tests).
    static void Reset();
};

}  // namespace tolvan
