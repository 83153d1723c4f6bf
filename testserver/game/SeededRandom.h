#pragma once

// The server's random choices (where the visitor walks, when it waves). A portable
// generator with its own mappings, so one seed gives one session on every machine and
// standard library.

#include <cstdint>

namespace tolvan::testserver {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    // 0 .. n-1; 0 when n is not positive.
    int Below(int n);
    // [low, high).
    float Between(float low, float high);
    // True with probability p.
    bool Chance(float p);

private:
    std::uint64_t state;
};

}  // namespace tolvan::testserver
