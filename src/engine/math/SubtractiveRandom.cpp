/*
 * Produces a fixed number sequence from a seed, using a table of 55 values and two indices that
 * move round it 21 slots apart. The constructor fills and mixes the table, NextRaw subtracts one
 * entry from another and stores the result back, and Next scales that to a range. Changing the
 * order of steps or the wrapping changes the sequence.
 */
#include "engine/math/SubtractiveRandom.h"

#include <limits>

namespace tolvan::engine {

namespace {

constexpr std::int32_t SeedConstant = 161803398;

// 32-bit two's-complement arithmetic that wraps instead of overflowing (large seeds make
// the seeding pass wrap, and the numbers must match that).
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The sign is dropped, so 5 and -5 give the same sequence. The minimum has no positive
    // counterpart and is mapped to Modulus.
    const std::int32_t s = seed == std::numeric_limits<std::int32_t>::min() ? Modulus : (seed < 0 ? -seed : seed);
    std::int32_t mj = Sub(SeedConstant, s);
    state_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once: 21,
        // 42, 8 and so on.
        const int ii = (21 * i) % 55;
        state_[static_cast<std::size_t>(ii)] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, Modulus);
        mj = state_[static_cast<std::size_t>(ii)];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            auto& entry = state_[static_cast<std::size_t>(i)];
            entry = Sub(entry, state_[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (entry < 0) entry = Add(entry, Modulus);
        }
    }
    index1_ = 0;
    index2_ = 21;
}

std::int32_t SubtractiveRandom::NextRaw() {
    if (++index1_ >= 56) index1_ = 1;
    if (++index2_ >= 56) index2_ = 1;
    std::int32_t r = Sub(state_[static_cast<std::size_t>(index1_)], state_[static_cast<std::size_t>(index2_)]);
    // Keeps the result below Modulus, which Next needs to stay under n.
    if (r == Modulus) --r;
    if (r < 0) r = Add(r, Modulus);
    state_[static_cast<std::size_t>(index1_)] = r;
    return r;
}

std::int32_t SubtractiveRandom::Next(std::int32_t n) {
    if (n <= 0) return 0;
    return static_cast<std::int32_t>(static_cast<double>(NextRaw()) * 4.656612875245797e-10 * n);
}

}  // namespace tolvan::engine
