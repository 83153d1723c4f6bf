#pragma once

// Keeps repeating error and exception texts from flooding analytics: the last 10 distinct
// texts are remembered with their counts and times; the first 3 requests of a burst pass,
// then one per 10 s while the text keeps coming, and a text quiet for 10 s starts a new
// burst. An optional hard limit caps the requests of the instance's life.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tolvan {

struct GameEventData {
    int64_t RequestedTimestampMillis = 0;
    int64_t PreviousRequestedTimestampMillis = 0;
    int64_t LastTrackedTimestampMillis = 0;
    std::string LogString;
    int Count = 0;
    int BurstCount = 0;
};

class TrackingThrottle {
public:
    static constexpr int64_t TimeThresholdInMillis = 10000;
    static constexpr int Size = 10;
    static constexpr int BurstCount = 3;
    static inline bool DisableThrottleLogging = false;

    TrackingThrottle() = default;
    explicit TrackingThrottle(int hardTotalLimit) : hardTotalLimit(hardTotalLimit) {}

    bool IsUsingHardLimit() const { return hardTotalLimit > 0; }

    // Records one request of the text and returns its entry.
    const GameEventData& TrackEvent(const std::string& logString);
    // Whether the request just recorded for the text may be sent.
    bool IsTrackingAllowed(const std::string& logString);
    // The entry of the text, or nullptr.
    GameEventData* GetEvent(const std::string& logString);
    void Log() const;

    int EventsTrackedTotal() const { return eventsTrackedTotal; }

private:
    std::array<std::optional<GameEventData>, Size> gameEvents;
    int eventIndex = 0;
    int hardTotalLimit = 0;
    int eventsTrackedTotal = 0;
};

}  // namespace tolvan
