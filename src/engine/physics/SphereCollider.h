#pragma once

// SphereCollider: a ball around `center` (local space). The world radius is `radius` times
// the largest absolute axis of the object's world scale, so the ball stays round; a zero
// radius has nothing to hit.

#include "engine/physics/Collider.h"

namespace tolvan::engine {

class SphereCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);

private:
    bool RefreshWorldShape(Aabb& box) override;
    bool RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance, RayHitResult& hit,
                           int& triangleIndex) const override;
    bool OverlapsWorldShape(const OrientedBox& box) const override;

    Vector3 center_{0.0f, 0.0f, 0.0f};
    float radius_ = 0.5f;
    Vector3 worldCenter_;
    float worldRadius_ = 0.0f;
};

}  // namespace tolvan::engine
