#pragma once

// A ground position: (x, y) stands for the world position (x, 0, y).

#include "engine/math/Math.h"

namespace tolvan {

struct Point {
    float x = 0.0f;
    float y = 0.0f;

    Point() = default;
    Point(float x_, float y_) : x(x_), y(y_) {}

    // By x, then by y.
    int CompareTo(const Point& other) const {
        if (x != other.x) return x < other.x ? -1 : 1;
        if (y != other.y) return y < other.y ? -1 : 1;
        return 0;
    }
    bool operator<(const Point& other) const { return CompareTo(other) < 0; }
    // Approximate in the engine's sense, so hull vertices match the points they came from.
    bool Equals(const Point& other) const {
        return engine::Mathf::Approximately(x, other.x) && engine::Mathf::Approximately(y, other.y);
    }
    bool operator==(const Point& other) const { return Equals(other); }
    bool operator!=(const Point& other) const { return !Equals(other); }

    Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }
    Point operator-(const Point& other) const { return {x - other.x, y - other.y}; }
    float SqrMagnitude() const { return x * x + y * y; }

    engine::Vector2 ToVector2() const { return {x, y}; }
    engine::Vector3 ToVector3() const { return {x, 0.0f, y}; }
};

}  // namespace tolvan
