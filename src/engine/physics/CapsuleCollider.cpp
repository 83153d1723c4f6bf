/*
 * Stores a capsule as local centre, radius, height and axis, and reduces it to a world segment
 * plus a radius for the queries. Setters validate, store and report the change; RefreshWorldShape
 * derives the segment that the ray and overlap tests then read.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/math/Transform.h"
#include "engine/physics/internal/ColliderValues.h"
#include "engine/physics/internal/Intersection.h"

namespace tolvan::engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
    if (!IsFinite(value)) {
        RefuseValue("CapsuleCollider", "the centre is not finite");
        return;
    }
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    if (!IsFinite(value) || value < 0.0f) {
        RefuseValue("CapsuleCollider", "the radius is negative or not finite");
        return;
    }
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    if (!IsFinite(value) || value < 0.0f) {
        RefuseValue("CapsuleCollider", "the height is negative or not finite");
        return;
    }
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // The direction is later used as a vector index, so nothing outside 0..2 may be stored.
    if (value < 0 || value > 2) {
        RefuseValue("CapsuleCollider", "the direction must be 0 (X), 1 (Y) or 2 (Z)");
        return;
    }
    direction_ = value;
    ShapeChanged();
}

bool CapsuleCollider::RefreshWorldShape(Aabb& box) {
    const Transform& t = *transform();
    const Vector3 scale = AbsoluteScale(t.lossyScale());
    const int axis = direction_;
    // The modulo picks the two axes across the capsule: for direction 1 they are 2 and 0.
    worldRadius_ = radius_ * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The round ends are taken off the length. Height 2 and radius 0.5 at scale 1 leave 1 - 0.5 =
    // 0.5 on each side of the centre; height 0.8 would give -0.1, is held at 0 and makes a ball.
    const float halfSegment = std::max(height_ * scale[axis] * 0.5f - worldRadius_, 0.0f);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const Vector3 along = t.rotation() * localAxis * halfSegment;
    const Vector3 c = t.TransformPoint(center_);
    worldStart_ = c - along;
    worldEnd_ = c + along;
    const Vector3 reach(worldRadius_, worldRadius_, worldRadius_);
    box = {Vector3::Min(worldStart_, worldEnd_) - reach, Vector3::Max(worldStart_, worldEnd_) + reach};
    // Only the radius decides; a capsule of zero height is still a ball that can be hit.
    return worldRadius_ > 0.0f;
}

bool CapsuleCollider::RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance,
                                        RayHitResult& hit, int&) const {
    return intersection::RayCapsule(origin, direction, worldStart_, worldEnd_, worldRadius_, maxDistance, hit);
}

bool CapsuleCollider::OverlapsWorldShape(const OrientedBox& box) const {
    return intersection::BoxCapsule(box, worldStart_, worldEnd_, worldRadius_);
}

}  // namespace tolvan::engine
