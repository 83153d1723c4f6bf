/*
 * Keeps a box as local centre and size, and answers rays and overlaps from a world-space copy. The
 * setters only store a value and report the change; RefreshWorldShape rebuilds the copy, so it
 * must have run before the two query methods mean anything. Navigation sources bypass that copy
 * and are built from the local values and the current matrix.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/math/Transform.h"
#include "engine/physics/internal/ColliderValues.h"
#include "engine/physics/internal/Intersection.h"

namespace tolvan::engine {

namespace {
OrientedBox Assemble(const Vector3& center, const Vector3 (&axes)[3], const Vector3& halfExtents) {
    OrientedBox box;
    box.center = center;
    for (int i = 0; i < 3; ++i) box.axes[i] = axes[i];
    box.halfExtents = halfExtents;
    return box;
}
}  // namespace

void BoxCollider::SetCenter(const Vector3& value) {
    if (!IsFinite(value)) {
        RefuseValue("BoxCollider", "the centre is not finite");
        return;
    }
    center_ = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    // Finiteness is tested on its own because a NaN would pass every "less than zero" comparison.
    // Zero is accepted.
    if (!IsFinite(value) || value.x < 0.0f || value.y < 0.0f || value.z < 0.0f) {
        RefuseValue("BoxCollider", "the size is negative or not finite");
        return;
    }
    size_ = value;
    ShapeChanged();
}

bool BoxCollider::RefreshWorldShape(Aabb& box) {
    const Transform& t = *transform();
    const Quaternion rotation = t.rotation();
    worldCenter_ = t.TransformPoint(center_);
    worldAxes_[0] = rotation * Vector3::right;
    worldAxes_[1] = rotation * Vector3::up;
    worldAxes_[2] = rotation * Vector3::forward;
    // Size (2, 4, 6) under scale (1, -2, 1) gives half extents (1, 4, 3); the absolute scale keeps
    // them from going negative on a mirrored object.
    worldHalfExtents_ = Vector3::Scale(size_, AbsoluteScale(t.lossyScale())) * 0.5f;
    box = Assemble(worldCenter_, worldAxes_, worldHalfExtents_).Enclosing();
    const Vector3& h = worldHalfExtents_;
    // The comparisons add up as 0 or 1. Half extents (1, 0, 1) count one flat axis and can be hit;
    // (1, 0, 0) count two and cannot. A zero scale flattens an axis just as a zero size does.
    const int flatAxes = (h.x == 0.0f) + (h.y == 0.0f) + (h.z == 0.0f);
    return flatAxes <= 1;
}

bool BoxCollider::RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    RayHitResult& hit, int&) const {
    return intersection::RayBox(origin, direction, Assemble(worldCenter_, worldAxes_, worldHalfExtents_), maxDistance,
                                hit);
}

bool BoxCollider::OverlapsWorldShape(const OrientedBox& box) const {
    return intersection::BoxBox(Assemble(worldCenter_, worldAxes_, worldHalfExtents_), box);
}

void BoxCollider::CollectNavMeshSources(std::vector<NavMeshBuildSource>& sources) const {
    NavMeshBuildSource source;
    source.shape = NavMeshBuildSourceShape::Box;
    source.size = size_;
    // The centre offset is applied first, in local space, so the object's scale and rotation act
    // on it too. The size above therefore stays unscaled.
    source.transform = transform()->localToWorldMatrix() * Matrix4x4::Translate(center_);
    source.component = Handle<Component>(const_cast<BoxCollider*>(this));
    sources.push_back(std::move(source));
}

}  // namespace tolvan::engine
