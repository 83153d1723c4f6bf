#pragma once

// Decomposes a 4 x 4 transform matrix (translation, rotation, scale).

#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

class TransformUtils {
public:
    // Column 3.
    static engine::Vector3 ExtractPosition(const engine::Matrix4x4& matrix);
    // The rotation looking along column 2 with column 1 as up.
    static engine::Quaternion ExtractRotation(const engine::Matrix4x4& matrix);
    // The lengths of columns 0, 1 and 2, each taken with all four components.
    static engine::Vector3 ExtractScale(const engine::Matrix4x4& matrix);
    // The three above; always true.
    static bool ComputeTRS(const engine::Matrix4x4& matrix, engine::Vector3& position, engine::Quaternion& rotation,
                           engine::Vector3& scale);
    // World position and rotation from the matrix; its scale becomes the local scale.
    static void SetTransform(engine::Transform* transform, const engine::Matrix4x4& matrix);
};

}  // namespace tolvan
