#pragma once

// A rectangular array indexed [x, y], x running over the width. Access is bounds-checked:
// an index outside the array throws std::out_of_range instead of touching other memory.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvan {

template <typename T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int width, int height, const T& fill = T{})
        : width_(width < 0 ? 0 : width),
          height_(height < 0 ? 0 : height),
          values_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    T& operator()(int x, int y) { return values_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return values_[Index(x, y)]; }

    const std::vector<T>& Values() const { return values_; }

private:
    std::size_t Index(int x, int y) const {
        if (!Contains(x, y)) {
            throw std::out_of_range("Array2D index (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                                    std::to_string(width_) + " x " + std::to_string(height_));
        }
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> values_;
};

}  // namespace tolvan
