#pragma once

// Frame time as the game reads it. Doubles inside, float out. Set by engine::Player at the
// start of each frame (step 1): frameCount + 1; real time += clock delta;
// deltaTime = min(real delta, maximumDeltaTime) * timeScale.

#include <cstdint>

namespace tolvan::engine {

class Time {
public:
    // Game time: the sum of deltaTime (scaled, capped).
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    // This frame's real delta, neither scaled nor capped.
    static float unscaledDeltaTime();
    static float unscaledTime();
    // Real seconds since the player started; never scaled or capped.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();

    // 1 unless set; negative values are taken as 0.
    static float timeScale();
    static void SetTimeScale(float scale);
    // 0.333 s unless set; values below 0.0001 are raised to it.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // The rigid-body step's fixed interval: 0.02 s unless set; values below 0.0001 are raised.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Frames per second the executable aims at (30 unless set); <= 0 means as fast as possible.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // From the player's clock (system clock when no player runs).
    static std::int64_t UtcNowMilliseconds();
    static int LocalUtcOffsetMinutes();
    static int LocalUtcOffsetMinutesAt(std::int64_t utcMilliseconds);

    // Back to start-up values (tests; Player does this when it starts).
    static void Reset();

private:
    friend class Player;
    static void BeginFrame(double realDelta);
};

}  // namespace tolvan::engine
