/*
 * Admit first lets Flush settle the elapsed time, then either grants a full line or counts it. The
 * state is burstLines, counted and lastLineAt, which marks the last full line or summary.
 */
#include "core/LogRateLimit.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

namespace {
double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }
}  // namespace

LogRateLimit::LogRateLimit(std::string what, std::size_t fullLines, double intervalSeconds)
    : what(std::move(what)), fullLines(fullLines), intervalSeconds(intervalSeconds), lastLineAt(Now()) {}

LogRateLimit::~LogRateLimit() {
    if (counted > 0) WriteSummary(Now());
}

bool LogRateLimit::Admit() {
    const double now = Now();
    Flush(now);
    if (burstLines < fullLines) {
        ++burstLines;
        lastLineAt = now;
        return true;
    }
    // lastLineAt stays put here; moving it would postpone the summary for as long as the flood
    // lasts.
    ++counted;
    return false;
}

void LogRateLimit::Flush() { Flush(Now()); }

void LogRateLimit::Flush(double now) {
    // A clock that went back (another clock put in place) ends the burst.
    if (now < lastLineAt) {
        lastLineAt = now;
        if (counted > 0) WriteSummary(now);
        burstLines = 0;
        return;
    }
    if (now - lastLineAt < intervalSeconds) return;
    if (counted > 0) {
        WriteSummary(now);
    } else {
        // Only an interval with nothing counted reopens the full lines; after a summary,
        // burstLines stays at its limit.
        burstLines = 0;
    }
}

void LogRateLimit::WriteSummary(double now) {
    engine::Debug::LogErrorFormat("{}: {} more in the last {:.1f} s", what, counted, now - lastLineAt);
    counted = 0;
    lastLineAt = now;
}

}  // namespace tolvan
