#pragma once

// The game server's clock: milliseconds of server time since the epoch. Every rule and the
// scripted visitor read it, and the time answers the clients sync to come from it, so a
// walk the server times and a walk the client predicts agree. A manual clock moves only
// when advanced, which makes a whole session repeatable.

#include <atomic>
#include <cstdint>
#include <optional>

namespace tolvan::testserver {

class ServerClock {
public:
    // The system clock, or a manual one standing at `manualStart`.
    explicit ServerClock(std::optional<std::int64_t> manualStart = std::nullopt);

    std::int64_t Now() const;
    bool IsManual() const { return manual; }
    // Moves a manual clock on; a programming error on the system clock.
    void Advance(std::int64_t milliseconds);

private:
    bool manual;
    std::atomic<std::int64_t> manualNow;
};

}  // namespace tolvan::testserver
