/*
 * Decides which repeats of a text are sent, using a small ring of entries. TrackEvent must come
 * first for each request, since it updates the counts and times that IsTrackingAllowed then
 * judges. Asking also changes the entry, so ask once per request.
 */
#include "services/analytics/TrackingThrottle.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "net/time/ServerTime.h"

namespace tolvan {

GameEventData* TrackingThrottle::GetEvent(const std::string& logString) {
    for (auto& slot : gameEvents) {
        if (slot && slot->LogString == logString) return &*slot;
    }
    return nullptr;
}

const GameEventData& TrackingThrottle::TrackEvent(const std::string& logString) {
    const int64_t now = ServerTime::CurrentTimeMillis();
    ++eventsTrackedTotal;
    if (GameEventData* entry = GetEvent(logString)) {
        entry->PreviousRequestedTimestampMillis = entry->RequestedTimestampMillis;
        entry->RequestedTimestampMillis = now;
        ++entry->Count;
        ++entry->BurstCount;
        return *entry;
    }
    // Slots are reused in order of insertion: the eleventh distinct text replaces the first, even
    // if that one still repeats.
    auto& slot = gameEvents[static_cast<std::size_t>(eventIndex)];
    slot = GameEventData{now, 0, now, logString, 1, 1};
    eventIndex = (eventIndex + 1) % Size;
    return *slot;
}

bool TrackingThrottle::IsTrackingAllowed(const std::string& logString) {
    if (IsUsingHardLimit() && eventsTrackedTotal > hardTotalLimit) return false;
    GameEventData* entry = GetEvent(logString);
    if (entry == nullptr) return true;
    const int64_t now = ServerTime::CurrentTimeMillis();
    if (entry->BurstCount <= BurstCount) {
        if (!DisableThrottleLogging) engine::Debug::Log("Tracking count < 3. Tracking is Allowed");
    } else if (now - entry->PreviousRequestedTimestampMillis >= TimeThresholdInMillis) {
        // This request opens the new burst, so the next two pass as well.
        entry->BurstCount = 1;
    } else if (now - entry->LastTrackedTimestampMillis < TimeThresholdInMillis) {
        // With requests each second from 0 s, those at 0, 1 and 2 s pass, then the one at 12 s.
        // Refusals leave the tracked time alone.
        return false;
    } else if (!DisableThrottleLogging) {
        engine::Debug::Log("Tracking time threshold condition met. Tracking is Allowed");
    }
    entry->LastTrackedTimestampMillis = now;
    return true;
}

void TrackingThrottle::Log() const {
    const auto occupied =
        std::count_if(gameEvents.begin(), gameEvents.end(), [](const auto& e) { return e.has_value(); });
    engine::Debug::Log("throttle events " + std::to_string(occupied));
}

}  // namespace tolvan
