#pragma once

// Knuth's subtractive generator in the 32-bit form the order lists are shuffled with:
// 55 state words, a fixed seed constant, and integers below a bound taken from the raw value
// scaled into [0, 1).

#include <array>
#include <cstdint>

namespace tolvan {

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    // The next raw value, 0 to 2147483646.
    int32_t Sample();
    // The next integer from 0 to bound - 1.
    int32_t Next(int32_t bound);

private:
    static constexpr int32_t M = 2147483647;
    std::array<int32_t, 56> state{};
    int32_t i1 = 0;
    int32_t i2 = 21;
};

}  // namespace tolvan
