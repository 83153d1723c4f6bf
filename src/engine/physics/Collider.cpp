/*
 * Links a collider to the physics world: enabling adds it, disabling or destroying removes it, and
 * a shape change is reported to both the query world and the rigid-body world. World bounds are
 * brought up to date when they are read.
 */
#include "engine/physics/Collider.h"

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "engine/physics/internal/QueryInput.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c != nullptr ? c->transform() : nullptr;
}

// Covers a collider destroyed while still registered, which would leave the world with a dangling
// pointer.
Collider::~Collider() { PhysicsWorld::Get().Remove(this); }

// The slot and queue members keep their defaults of -1, so a copy starts out unregistered.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), sharedMaterial(other.sharedMaterial) {}

// The target keeps its own registration and is only marked as changed.
Collider& Collider::operator=(const Collider& other) {
    Component::operator=(other);
    isTrigger = other.isTrigger;
    sharedMaterial = other.sharedMaterial;
    ShapeChanged();
    return *this;
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }

void Collider::ShapeChanged() {
    PhysicsWorld::Get().MarkChanged(this);
    RigidbodyWorld::Get().ColliderChanged(this);
}

void Collider::RefuseValue(const char* className, const char* what) const {
    Debug::LogErrorFormat("{} on '{}': {}; the value is not changed", className,
                          gameObject() != nullptr ? name() : std::string(), what);
}

Bounds Collider::bounds() const {
    if (slot_ < 0) return Bounds();
    // The stored corners may predate a move or a shape change, so pending changes are applied
    // before they are read.
    PhysicsWorld::Get().Sync();
    Bounds b;
    b.SetMinMax(worldMin_, worldMax_);
    return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    Vector3 unit;
    if (!CheckRay("Collider.Raycast", ray.origin, ray.direction, maxDistance, unit)) return false;
    return PhysicsWorld::Get().RaycastOne(*this, ray.origin, unit, maxDistance, hitInfo);
}

}  // namespace tolvan::engine
