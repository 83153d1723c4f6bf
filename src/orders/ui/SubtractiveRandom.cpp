/*
 * Produces a repeatable pseudo-random sequence by subtraction within a table of 55 values, used at
 * indices 1 to 55. The constructor fills and mixes the table from the seed, and each draw replaces
 * one entry.
 */
#include "orders/ui/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace tolvan {

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The smallest int32_t has no positive counterpart, so std::abs can't be used on it.
    const int32_t s = seed == std::numeric_limits<int32_t>::min() ? M : std::abs(seed);
    int32_t mj = 161803398 - s;
    state[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        state[static_cast<std::size_t>(ii)] = mk;
        mk = mj - mk;
        if (mk < 0) mk += M;
        mj = state[static_cast<std::size_t>(ii)];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            int32_t value = state[static_cast<std::size_t>(i)] - state[static_cast<std::size_t>(1 + (i + 30) % 55)];
            if (value < 0) value += M;
            state[static_cast<std::size_t>(i)] = value;
        }
    }
    i1 = 0;
    i2 = 21;
}

int32_t SubtractiveRandom::Sample() {
    if (++i1 >= 56) i1 = 1;
    if (++i2 >= 56) i2 = 1;
    int32_t r = state[static_cast<std::size_t>(i1)] - state[static_cast<std::size_t>(i2)];
    if (r == M) r = M - 1;
    if (r < 0) r += M;
    state[static_cast<std::size_t>(i1)] = r;
    return r;
}

int32_t SubtractiveRandom::Next(int32_t bound) {
    // Scales the sample to a fraction of bound and drops the remainder: 0.5 with bound 7 gives 3.
    return static_cast<int32_t>(static_cast<double>(Sample()) * (1.0 / M) * bound);
}

}  // namespace tolvan
