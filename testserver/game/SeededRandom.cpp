#include "testserver/game/SeededRandom.h"

namespace tolvan::testserver {

// splitmix64: tiny, fast and every bit of its output is well mixed.
std::uint64_t SeededRandom::Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

float SeededRandom::Between(float low, float high) {
    // 24 bits: exactly representable in a float, so the mapping never rounds up to `high`.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

bool SeededRandom::Chance(float p) { return Between(0.0f, 1.0f) < p; }

}  // namespace tolvan::testserver
