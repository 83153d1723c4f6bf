#include "engine/math/Rng.h"

#include <algorithm>
#include <cmath>

namespace tolvan::engine {

namespace {

constexpr std::uint32_t RotateLeft(std::uint32_t value, int amount) {
    return (value << amount) | (value >> (32 - amount));
}

std::uint32_t SplitMix32(std::uint32_t& state) {
    std::uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void Rng::InitState(std::int32_t seed) {
    std::uint32_t mixer = static_cast<std::uint32_t>(seed);
    for (auto& word : state_) word = SplitMix32(mixer);
    // splitmix32 never yields four zero words in a row, but keep the invariant obvious.
    if (state_ == State{}) state_[0] = 1;
}

void Rng::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t Rng::NextUInt() {
    // xoshiro128**
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float Rng::Value() {
    // 24 bits fill a float's mantissa exactly, so every value is representable and 1 is not.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Rng::Range(float min, float maxInclusive) {
    // Dividing by 2^24 - 1 reaches 1 exactly, so both ends can be drawn. The arithmetic is
    // done in double to avoid overflow for wide ranges and rounded once at the end.
    const double unit = static_cast<double>(NextUInt() >> 8) / 16777215.0;
    if (std::isnan(min) || std::isnan(maxInclusive)) return min;
    const double low = std::min(min, maxInclusive);
    const double high = std::max(min, maxInclusive);
    const double value = static_cast<double>(min) + (static_cast<double>(maxInclusive) - min) * unit;
    return static_cast<float>(std::clamp(value, low, high));
}

std::int32_t Rng::Range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
    // Rejecting the low remainder keeps every value equally likely.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t draw = NextUInt();
    while (draw < threshold) draw = NextUInt();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + draw % span);
}

Vector2 Rng::InsideUnitCircle() {
    for (;;) {
        const float x = Value() * 2.0f - 1.0f;
        const float y = Value() * 2.0f - 1.0f;
        if (x * x + y * y < 1.0f) return Vector2(x, y);
    }
}

}  // namespace tolvan::engine
