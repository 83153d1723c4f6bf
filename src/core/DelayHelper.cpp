/*
 * Computes growing waits for calls that come too close together. With a step of 1, calls at 10,
 * 10.2 and 10.4 seconds return 0, 1 and 2, and the quiet limit moves to 11, 11.2 and 12.4.
 */
#include "core/DelayHelper.h"

#include <utility>

#include "engine/time/Time.h"

namespace tolvan {

DelayHelper::DelayHelper(float delayPerCall_, std::function<float()> now_)
    : delayPerCall(delayPerCall_), now(std::move(now_)) {}

float DelayHelper::GetNextDelay() {
    const float currentTime = now ? now() : engine::Time::realtimeSinceStartup();
    if (currentTime > nextUpdateAllowedAtTime) {
        delayCount = 0;
        nextUpdateAllowedAtTime = currentTime + delayPerCall;
        return 0.0f;
    }
    ++delayCount;
    const float delay = delayPerCall * static_cast<float>(delayCount);
    nextUpdateAllowedAtTime = currentTime + delay;
    return delay;
}

}  // namespace tolvan
