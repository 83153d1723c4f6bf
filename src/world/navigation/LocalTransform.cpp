/*
 * Copies a local position, scale and rotation out of an engine transform into plain values and
 * writes them back on request, so a pose can outlive the object it was read from.
 */
#include "world/navigation/LocalTransform.h"

#include "engine/math/Transform.h"

namespace tolvan {

std::shared_ptr<LocalTransform> LocalTransform::FromTransform(const engine::Transform& sourceTransform) {
    auto result = std::make_shared<LocalTransform>();
    result->Position = sourceTransform.localPosition();
    result->Scale = sourceTransform.localScale();
    result->Rotation = sourceTransform.localRotation();
    return result;
}

void LocalTransform::UpdateTransform(engine::Transform& target) const {
    target.SetLocalPosition(Position);
    target.SetLocalScale(Scale);
    target.SetLocalRotation(Rotation);
}

engine::Vector3 LocalTransform::TransformPoint(const engine::Vector3& point) const {
    const engine::Vector3 scaled(Scale.x * point.x, Scale.y * point.y, Scale.z * point.z);
    // Point (1, 0, 0) with Scale (2, 1, 1), no rotation and Position (0, 0, 5) gives (2, 0, 5).
    return engine::Vector3(Rotation * scaled) + Position;
}

std::shared_ptr<LocalTransform> LocalTransform::Copy() const { return std::make_shared<LocalTransform>(*this); }

}  // namespace tolvan
