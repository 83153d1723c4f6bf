/*
 * Holds a ball in local space and answers ray and box tests against a copy of it in world space.
 * RefreshWorldShape derives that copy from the transform, and both tests read only the copy, so it
 * must have run after the last change of shape or transform. The setters report a change through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/math/Transform.h"
#include "engine/physics/internal/ColliderValues.h"
#include "engine/physics/internal/Intersection.h"

namespace tolvan::engine {

void SphereCollider::SetCenter(const Vector3& value) {
    if (!IsFinite(value)) {
        RefuseValue("SphereCollider", "the centre is not finite");
        return;
    }
    center_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    // Zero is accepted here; RefreshWorldShape reports such a ball as having no shape.
    if (!IsFinite(value) || value < 0.0f) {
        RefuseValue("SphereCollider", "the radius is negative or not finite");
        return;
    }
    radius_ = value;
    ShapeChanged();
}

bool SphereCollider::RefreshWorldShape(Aabb& box) {
    const Transform& t = *transform();
    const Vector3 scale = AbsoluteScale(t.lossyScale());
    worldCenter_ = t.TransformPoint(center_);
    // With a radius of 0.5 and a scale of (1, -3, 2) the world radius is 1.5.
    worldRadius_ = radius_ * std::max({scale.x, scale.y, scale.z});
    const Vector3 reach(worldRadius_, worldRadius_, worldRadius_);
    box = {worldCenter_ - reach, worldCenter_ + reach};
    // The box is filled in either way; false also covers an object scaled to zero on all axes.
    return worldRadius_ > 0.0f;
}

bool SphereCollider::RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       RayHitResult& hit, int&) const {
    return intersection::RaySphere(origin, direction, worldCenter_, worldRadius_, maxDistance, hit);
}

bool SphereCollider::OverlapsWorldShape(const OrientedBox& box) const {
    return intersection::BoxSphere(box, worldCenter_, worldRadius_);
}

}  // namespace tolvan::engine
