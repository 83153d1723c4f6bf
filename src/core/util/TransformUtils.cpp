/*
 * Splits a matrix into position, rotation and scale and can write the three to a transform. The
 * matrix is indexed by column first, so matrix[3][0] is the x of the translation column. The
 * extractors are independent of one another, and ComputeTRS simply runs all three.
 */
#include "core/util/TransformUtils.h"

#include <cmath>

namespace tolvan {

engine::Vector3 TransformUtils::ExtractPosition(const engine::Matrix4x4& matrix) {
    return engine::Vector3(matrix[3][0], matrix[3][1], matrix[3][2]);
}

engine::Quaternion TransformUtils::ExtractRotation(const engine::Matrix4x4& matrix) {
    const engine::Vector3 forward(matrix[2][0], matrix[2][1], matrix[2][2]);
    const engine::Vector3 up(matrix[1][0], matrix[1][1], matrix[1][2]);
    return engine::Quaternion::LookRotation(forward, up);
}

engine::Vector3 TransformUtils::ExtractScale(const engine::Matrix4x4& matrix) {
    const auto length = [&](int column) {
        const glm::vec4& c = matrix[column];
        return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + c.w * c.w);
    };
    // A column (0, 3, 4, 0) gives 5. Lengths are never negative, so a mirrored axis yields a
    // positive scale.
    return engine::Vector3(length(0), length(1), length(2));
}

bool TransformUtils::ComputeTRS(const engine::Matrix4x4& matrix, engine::Vector3& position,
                                engine::Quaternion& rotation, engine::Vector3& scale) {
    position = ExtractPosition(matrix);
    rotation = ExtractRotation(matrix);
    scale = ExtractScale(matrix);
    return true;
}

void TransformUtils::SetTransform(engine::Transform* transform, const engine::Matrix4x4& matrix) {
    // A null transform is ignored and nothing is computed.
    if (transform == nullptr) {
        return;
    }
    engine::Vector3 position, scale;
    engine::Quaternion rotation;
    ComputeTRS(matrix, position, rotation, scale);
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    transform->SetLocalScale(scale);
}

}  // namespace tolvan
