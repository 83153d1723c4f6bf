#pragma once

// The plain float triple of the world's authoring records: position, rotation (Euler
// angles in degrees) and scale of spawn points and object spawners.

#include "engine/math/Math.h"

namespace tolvan {

class Vector3f {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3f() = default;
    explicit Vector3f(const engine::Vector3& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    engine::Vector3 ToVector3() const { return engine::Vector3(x, y, z); }
};

}  // namespace tolvan
