#pragma once

// A pose relative to a parent, kept as data: previews place objects with it, falling fruit
// is reset to it and portraits pose with it.

#include <memory>

#include "engine/math/Math.h"

namespace tolvan {

namespace engine {
class Transform;
}

class LocalTransform {
public:
    engine::Vector3 Position;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    engine::Quaternion Rotation;

    static std::shared_ptr<LocalTransform> FromTransform(const engine::Transform& sourceTransform);
    void UpdateTransform(engine::Transform& target) const;
    // Scaled, then rotated, then moved.
    engine::Vector3 TransformPoint(const engine::Vector3& point) const;
    std::shared_ptr<LocalTransform> Copy() const;
};

}  // namespace tolvan
