#pragma once

// A portable seeded random generator: xoshiro128** seeded through splitmix32, with its
// own mappings to floats and ranges, so the same seed gives the same numbers on every
// client and with every standard library.

#include <array>
#include <cstdint>

#include "engine/math/Math.h"

namespace tolvan::engine {

class Rng {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit Rng(std::int32_t seed = 0) { InitState(seed); }

    void InitState(std::int32_t seed);

    // The next raw 32 bits.
    std::uint32_t NextUInt();
    // Uniform in [0, 1): the top 24 bits scaled by 2^-24, exact in float.
    float Value();
    // Uniform in [min, max]: both ends possible. Swapped bounds are accepted.
    float Range(float min, float maxInclusive);
    // Uniform in [min, max); min when max <= min.
    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    // Uniform in the unit disc.
    Vector2 InsideUnitCircle();

    State GetState() const { return state_; }
    // An all-zero state (which would stick at zero) is replaced as if seeded with 0.
    void SetState(const State& state);

private:
    State state_{};
};

}  // namespace tolvan::engine
