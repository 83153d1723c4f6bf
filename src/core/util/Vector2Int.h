#pragma once

// The integer grid coordinate of building placement: tile positions and sizes, fence
// positions, icon sizes.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace tolvan {

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;

    // Component-wise, wrapping like the 32-bit ints the grid was designed with.
    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {Wrap(static_cast<std::int64_t>(a.x) + b.x), Wrap(static_cast<std::int64_t>(a.y) + b.y)};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {Wrap(static_cast<std::int64_t>(a.x) - b.x), Wrap(static_cast<std::int64_t>(a.y) - b.y)};
    }
    friend constexpr Vector2Int operator*(Vector2Int a, std::int32_t factor) {
        return {Wrap(static_cast<std::int64_t>(a.x) * factor), Wrap(static_cast<std::int64_t>(a.y) * factor)};
    }
    // Truncates toward zero: (-3, 5) / 2 is (-1, 2). The divisor must not be 0.
    friend constexpr Vector2Int operator/(Vector2Int a, std::int32_t divisor) {
        return {Wrap(static_cast<std::int64_t>(a.x) / divisor), Wrap(static_cast<std::int64_t>(a.y) / divisor)};
    }

    constexpr bool Equals(const Vector2Int& other) const { return *this == other; }
    // Equal positions share a hash; so do (1, 2) and (2, 1).
    constexpr std::int32_t GetHashCode() const { return x ^ y; }

private:
    static constexpr std::int32_t Wrap(std::int64_t value) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    }
};

}  // namespace tolvan

template <>
struct std::hash<tolvan::Vector2Int> {
    std::size_t operator()(const tolvan::Vector2Int& value) const noexcept {
        return std::hash<std::int32_t>{}(value.GetHashCode());
    }
};
