#pragma once

// Knuth's subtractive generator in the exact form the orderboard's reproducible shuffle
// relies on: 32-bit signed arithmetic (wrapping), modulus 2147483647, seed constant
// 161803398. Kept separate from Rng because its numbers are fixed by that use.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace tolvan::engine {

class SubtractiveRandom {
public:
    static constexpr std::int32_t Modulus = 2147483647;

    explicit SubtractiveRandom(std::int32_t seed);

    // The next raw value in [0, Modulus).
    std::int32_t NextRaw();
    // raw × (1 / Modulus) × n, truncated: from 0 to n - 1; 0 when n <= 0.
    std::int32_t Next(std::int32_t n);

    // Fisher–Yates from the back with Next(n), as the shuffle of a displayed list does.
    template <typename T>
    static void Shuffle(std::vector<T>& list, std::int32_t seed) {
        SubtractiveRandom random(seed);
        auto n = static_cast<std::int32_t>(list.size());
        while (n > 1) {
            const std::int32_t k = random.Next(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    std::array<std::int32_t, 56> state_{};  // entries 1 to 55 are used
    int index1_ = 0;
    int index2_ = 21;
};

}  // namespace tolvan::engine
