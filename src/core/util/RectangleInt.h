/*
 * Compares rectangles by their four numbers and hashes them through the std::hash specialization
 * at the end, which lets them be keys in unordered containers. Equality and hash must keep
 * agreeing: equal rectangles need equal hashes.
 */
#pragma once

// An integer rectangle: position and size on the placement grid.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/util/Vector2Int.h"

namespace tolvan {

struct RectangleInt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr RectangleInt() = default;
    constexpr RectangleInt(std::int32_t x_, std::int32_t y_, std::int32_t width_, std::int32_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    constexpr Vector2Int Position() const { return {x, y}; }
    constexpr Vector2Int Size() const { return {width, height}; }

    friend constexpr bool operator==(const RectangleInt&, const RectangleInt&) = default;
    constexpr bool Equals(const RectangleInt& other) const { return *this == other; }
    // XOR ignores order, so (1, 2, 3, 4) and (2, 1, 4, 3) both hash to 4; equality then tells them
    // apart.
    constexpr std::int32_t GetHashCode() const { return x ^ y ^ width ^ height; }
};

}  // namespace tolvan

template <>
struct std::hash<tolvan::RectangleInt> {
    std::size_t operator()(const tolvan::RectangleInt& value) const noexcept {
        return std::hash<std::int32_t>{}(value.GetHashCode());
    }
};
