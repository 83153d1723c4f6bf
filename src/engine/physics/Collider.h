#pragma once

// Collider: the base of the shapes physics queries hit (BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider). A collider lives in the world placement of its object
// (position, rotation and scale through the parents) and takes part in queries while it is
// enabled on an object active in the hierarchy; adding one at run time, moving its object or
// changing its shape is seen by the next query.
//
// Shape values are set through setters, which refuse non-finite or negative sizes with a
// logged error and keep the value they had.

#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

class PhysicMaterial;
struct Aabb;
struct OrientedBox;
struct RayHitResult;

class Collider : public Component {
public:
    ~Collider() override;

    // Stored for the game; queries hit triggers as they hit any collider. Rigid bodies pass
    // through a body made of triggers only and through fixed triggers.
    bool isTrigger = false;
    // The surface the rigid-body step gives it (PhysicMaterial's defaults without one).
    std::shared_ptr<PhysicMaterial> sharedMaterial;

    // The world-axis box around the shape as placed now. Zero-size at the origin while the
    // collider is not enabled on an active object, or has nothing that can be hit.
    Bounds bounds() const;

    // This collider alone, whatever its layer, under the rules of Physics::Raycast (a bad ray
    // is logged and hits nothing).
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    // Copies the collider's values, never its place in the queries.
    Collider(const Collider& other);
    Collider& operator=(const Collider& other);

    // Setters of shape values call it; the queries pick the change up when they next run.
    void ShapeChanged();
    // Logs a refused value: "<Class> on '<object>': <what>".
    void RefuseValue(const char* className, const char* what) const;

private:
    friend class PhysicsWorld;

    // From the current placement: the shape in world space and the box around it; false when
    // the shape has nothing to hit (zero size, no usable triangles, a degenerate scale).
    virtual bool RefreshWorldShape(Aabb& box) = 0;
    virtual bool RaycastWorldShape(const Vector3& origin, const Vector3& direction, float maxDistance,
                                   RayHitResult& hit, int& triangleIndex) const = 0;
    virtual bool OverlapsWorldShape(const OrientedBox& box) const = 0;

    // Place in the physics world while enabled and active (-1 otherwise).
    int slot_ = -1;
    int leaf_ = -1;
    // Place in the physics world's queue of changed colliders (-1 when not queued).
    int queueSlot_ = -1;
    bool hittable_ = false;
    bool reportedPlacement_ = false;
    Vector3 worldMin_;
    Vector3 worldMax_;
};

}  // namespace tolvan::engine
