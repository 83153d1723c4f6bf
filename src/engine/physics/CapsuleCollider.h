#pragma once

// CapsuleCollider: a cylinder with round ends around `center` (local space), along the local
// X, Y or Z axis (`direction` 0, 1 or 2). `height` is the whole length, ends included; a
// height below twice the radius leaves a ball. In world space the height scales with the
// axis's scale and the radius with the larger of the two other axes' scales (absolute
// values); a zero radius has nothing to hit.

#include "engine/physics/Collider.h"

namespace tolvan::engine {

class CapsuleCollider final : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    // 0 = X, 1 = Y, 2 = Z; other values are refused.
    int direction() const { return direction_; }
    void SetDirection(int value);

private:
    bool RefreshWorldShape(Aabb& box) override;
    bool RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance, RayHitResult& hit,
                           int& triangleIndex) const override;
    bool OverlapsWorldShape(const OrientedBox& box) const override;

    Vector3 center_{0.0f, 0.0f, 0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    // The world segment whose surroundings within worldRadius_ make up the capsule.
    Vector3 worldStart_;
    Vector3 worldEnd_;
    float worldRadius_ = 0.0f;
};

}  // namespace tolvan::engine
