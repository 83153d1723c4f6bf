/*
 * Puts one process-wide generator behind static calls. Each call forwards to the object that
 * Shared() returns, so callers draw from a single sequence, and reseeding or restoring its state
 * changes what all of them get next.
 */
#include "engine/math/Random.h"

#include <chrono>

namespace tolvan::engine {

namespace {

std::int32_t ClockSeed() {
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() ^
                                                  std::chrono::steady_clock::now().time_since_epoch().count());
    // Folds the high half onto the low one, so both halves of the 64-bit ticks affect the 32-bit
    // seed.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace

Rng& Random::Shared() {
    // Built on the first call, so even a first InitState constructs it from the clock before
    // replacing that state.
    static Rng shared(ClockSeed());
    return shared;
}

void Random::InitState(std::int32_t seed) { Shared().InitState(seed); }

void Random::InitStateFromClock() { Shared().InitState(ClockSeed()); }

float Random::Value() { return Shared().Value(); }

float Random::Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) { return Shared().Range(min, maxExclusive); }

Vector2 Random::InsideUnitCircle() { return Shared().InsideUnitCircle(); }

Rng::State Random::GetState() { return Shared().GetState(); }

void Random::SetState(const Rng::State& state) { Shared().SetState(state); }

}  // namespace tolvan::engine
