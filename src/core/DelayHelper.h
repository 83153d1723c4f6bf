#pragma once

#include <cstdint>
#include <functional>

namespace tolvan {

// Spaces out repeated requests: the first call in a quiet period goes at once, each
// further call within the period waits one step longer than the last.
class DelayHelper {
public:
    // `now` gives the real time since start-up in seconds; the engine's clock unless a
    // caller (a test) supplies its own.
    explicit DelayHelper(float delayPerCall, std::function<float()> now = {});

    // Seconds to wait before the next request.
    float GetNextDelay();

    float nextUpdateAllowedAtTime = 0.0f;
    int32_t delayCount = 0;
    float delayPerCall;

private:
    std::function<float()> now;
};

}  // namespace tolvan
