/*
 * Lowers a damper's fixed factor, holds it and raises it again as a coroutine, one step per frame.
 * The damper may be destroyed between frames, so its handle is checked after each wait before it
 * is touched.
 */
#include "services/audio/DamperRamp.h"

#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "services/audio/AudioDamper.h"

namespace tolvan {

namespace {
float Now() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

engine::Routine RunDamperRamp(engine::Handle<AudioDamper> damper, float total, float fade,
                              std::function<bool()> keepHolding) {
    if (!damper) co_return;
    damper->DampingMode = AudioDampingMode::Fixed;
    const float start = Now();
    const float startFactor = damper->FixedDampingFactor;
    for (;;) {
        const float elapsed = Now() - start;
        // Keeps at least one fade of hold before the rise. From factor 1 with total 2.5 and fade
        // 1, the fall stops just after 0.5 s near factor 0.5, and the hold lasts until 1.5 s.
        if (elapsed > total - 2.0f * fade) break;
        const float progress = fade > 0.0f ? elapsed / fade : 1.0f;
        damper->FixedDampingFactor = engine::Mathf::Clamp01(startFactor - engine::Mathf::Clamp01(progress));
        co_await engine::NextFrame{};
        if (!damper) co_return;
        if (progress >= 1.0f) break;
    }
    const float holdEnd = start + total - fade;
    while (Now() < holdEnd && (!keepHolding || keepHolding())) {
        co_await engine::NextFrame{};
        if (!damper) co_return;
    }
    // Timed from here rather than from holdEnd, so a hold that keepHolding cuts short rises at
    // once.
    const float upStart = Now();
    const float upFrom = damper->FixedDampingFactor;
    for (;;) {
        const float progress = fade > 0.0f ? (Now() - upStart) / fade : 1.0f;
        damper->FixedDampingFactor = engine::Mathf::Clamp01(upFrom + engine::Mathf::Clamp01(progress));
        co_await engine::NextFrame{};
        if (!damper || progress >= 1.0f) co_return;
    }
}

}  // namespace tolvan
