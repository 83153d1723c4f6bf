#pragma once

// The shared random generator of the engine: one Rng behind static calls. It is seeded
// from the clock at start-up; tests and code that needs a fixed sequence seed it.

#include <cstdint>

#include "engine/math/Rng.h"

namespace tolvan::engine {

class Random {
public:
    static void InitState(std::int32_t seed);
    // Seeds from the real clock (done once at first use).
    static void InitStateFromClock();

    static float Value();
    static float Range(float min, float maxInclusive);
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    static Vector2 InsideUnitCircle();

    static Rng::State GetState();
    static void SetState(const Rng::State& state);

    // The generator itself.
    static Rng& Shared();
};

}  // namespace tolvan::engine
