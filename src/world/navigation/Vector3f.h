#pragma once

#include "engine/math/Math.h"

namespace tolvan {

// A plain serialisable vector of authoring records.
class Vector3f {
public:
    Vector3f() = default;
    Vector3f(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit Vector3f(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    engine::Vector3 ToVector3() const { return {x, y, z}; }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace tolvan
