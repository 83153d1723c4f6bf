/*
 * Reads the system clock or an atomic counter, fixed at construction, so one thread can advance a
 * manual clock while others read it.
 */
#include "testserver/game/ServerClock.h"

#include <chrono>
#include <stdexcept>

namespace tolvan::testserver {

ServerClock::ServerClock(std::optional<std::int64_t> manualStart)
    : manual(manualStart.has_value()), manualNow(manualStart.value_or(0)) {}

std::int64_t ServerClock::Now() const {
    if (manual) return manualNow.load();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ServerClock::Advance(std::int64_t milliseconds) {
    if (!manual) throw std::logic_error("the system clock cannot be advanced");
    // Atomic, so concurrent steps add up: 1000 plus 200 and 300 ends at 1500.
    manualNow += milliseconds;
}

}  // namespace tolvan::testserver
