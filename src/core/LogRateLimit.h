#pragma once

// Holds a flood of one kind of error line to a bounded rate. The first lines of a burst are
// written in full; after them the lines are only counted, and the count goes out as one
// summary line at most once an interval:
//   "<what>: 9995 more in the last 1.0 s"
// A whole interval without a line ends the burst, so the next one is written in full again.
// Time is the engine's real time, which tests step with a manual clock.

#include <cstddef>
#include <string>

namespace tolvan {

class LogRateLimit {
public:
    explicit LogRateLimit(std::string what, std::size_t fullLines = 5, double intervalSeconds = 1.0);
    // What is still counted is reported, so no line goes unaccounted for.
    ~LogRateLimit();
    LogRateLimit(const LogRateLimit&) = delete;
    LogRateLimit& operator=(const LogRateLimit&) = delete;

    // Whether the caller writes this line in full; when not, it has been counted.
    bool Admit();
    // Writes the summary once the interval since the last line is over; the caller's loop
    // calls it so a count goes out even when the flood has stopped.
    void Flush();
    // Drops what is counted without a line (a test's reset).
    void Forget() { counted = 0; }

private:
    void Flush(double now);
    void WriteSummary(double now);

    std::string what;
    std::size_t fullLines;
    double intervalSeconds;
    std::size_t burstLines = 0;
    std::size_t counted = 0;
    double lastLineAt = 0.0;
};

}  // namespace tolvan
