/*
 * Keeps the frame's time figures in one shared state, which Reset clears when a Player is
 * constructed and BeginFrame advances once per call. Between those calls game time and unscaled
 * time stand still, so code within a frame reads the same values. Real time, UTC and the local
 * offset are read live from the running player's clock instead. Totals are summed as doubles and
 * narrowed to float only on return, which keeps small deltas from being lost in a long run.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/time/Player.h"

namespace tolvan::engine {

namespace {
struct TimeState {
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.333f;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = 30;
};
TimeState state;
}  // namespace

float Time::time() { return static_cast<float>(state.time); }
double Time::timeAsDouble() { return state.time; }
float Time::deltaTime() { return static_cast<float>(state.deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state.unscaledDeltaTime); }
float Time::unscaledTime() { return static_cast<float>(state.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
    // Live between frames too, so code can measure how long something took.
    if (Player* player = Player::Current()) return player->RealtimeSinceStart();
    // Without a player this is the sum of the deltas since the last Reset.
    return state.realtime;
}
int Time::frameCount() { return state.frameCount; }
float Time::timeScale() { return state.timeScale; }
// Negative scales become 0, which stops game time. The current frame's delta is already computed,
// so a change shows from the next BeginFrame.
void Time::SetTimeScale(float scale) { state.timeScale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return state.maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { state.maximumDeltaTime = std::max(0.0001f, seconds); }
float Time::fixedDeltaTime() { return state.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { state.fixedDeltaTime = std::max(0.0001f, seconds); }
int Time::targetFrameRate() { return state.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state.targetFrameRate = fps; }

std::int64_t Time::UtcNowMilliseconds() {
    if (Player* player = Player::Current()) return player->clock().UtcNowMilliseconds();
    return RealClock().UtcNowMilliseconds();
}
int Time::LocalUtcOffsetMinutes() {
    if (Player* player = Player::Current()) return player->clock().LocalUtcOffsetMinutes();
    return RealClock().LocalUtcOffsetMinutes();
}

int Time::LocalUtcOffsetMinutesAt(std::int64_t utcMilliseconds) {
    if (Player* player = Player::Current()) return player->clock().LocalUtcOffsetMinutesAt(utcMilliseconds);
    return RealClock().LocalUtcOffsetMinutesAt(utcMilliseconds);
}

// Settings return to their defaults too, so a time scale or frame rate set before a Player is
// constructed does not survive it.
void Time::Reset() { state = TimeState{}; }

void Time::BeginFrame(double realDelta) {
    if (realDelta < 0.0) realDelta = 0.0;
    state.frameCount += 1;
    state.realtime += realDelta;
    state.unscaledDeltaTime = realDelta;
    state.unscaledTime += realDelta;
    // The cap applies before the scale, so the result can exceed the cap. A real delta of 0.5 with
    // a cap of 0.333 and a scale of 2 gives 0.666, while the unscaled delta stays 0.5.
    state.deltaTime = std::min(realDelta, static_cast<double>(state.maximumDeltaTime)) * state.timeScale;
    state.time += state.deltaTime;
}

}  // namespace tolvan::engine
