/*
 * Keeps a body's settings in its own fields and reaches its motion through the Bullet body that
 * RigidbodyWorld holds for it. Enabling adds the component to that world; disabling or destroying
 * takes it out. The setting methods store a value, the float ones after a check by Refuse, and
 * then report to the world through SettingsChanged. Velocity, force, pose and sleep calls ask
 * BodyOf for the body each time and cope with null, so they can be called while the component is
 * disabled.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/physics/internal/BulletShape.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "engine/time/FrameHooks.h"

namespace tolvan::engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// slot_ is left at its default of -1: it is the original's place in the world, and two components
// must not claim one place.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      constraints_(other.constraints_) {}

Rigidbody& Rigidbody::operator=(const Rigidbody& other) {
    Component::operator=(other);
    mass_ = other.mass_;
    drag_ = other.drag_;
    angularDrag_ = other.angularDrag_;
    isKinematic_ = other.isKinematic_;
    useGravity_ = other.useGravity_;
    constraints_ = other.constraints_;
    // The target keeps its own slot_, so a body already in the world has to be told that its
    // settings were replaced.
    SettingsChanged();
    return *this;
}

// Runs for a component that was never enabled or is already disabled too, so Remove must accept
// one that is not in the world.
Rigidbody::~Rigidbody() { RigidbodyWorld::Get().Remove(this); }

void Rigidbody::OnEnable() {
    FrameHooks::EnsureInstalled();
    RigidbodyWorld::Get().Add(this);
}

void Rigidbody::OnDisable() { RigidbodyWorld::Get().Remove(this); }

// True means the caller must drop the value. NaN and infinity fail the finite test whatever the
// minimum, and a component without an object is logged with an empty name.
bool Rigidbody::Refuse(float value, float minimum, const char* what) const {
    if (std::isfinite(value) && value >= minimum) return false;
    Debug::LogErrorFormat("Rigidbody on '{}': {} {} is out of range; the value is not changed",
                          gameObject() != nullptr ? name() : std::string(), what, value);
    return true;
}

void Rigidbody::SettingsChanged() { RigidbodyWorld::Get().SettingsChanged(this); }

void Rigidbody::SetMass(float value) {
    // The minimum lies just above zero because Bullet takes a mass of 0 to mean a static body.
    if (Refuse(value, 1e-7f, "mass")) return;
    mass_ = value;
    SettingsChanged();
}

void Rigidbody::SetDrag(float value) {
    if (Refuse(value, 0.0f, "drag")) return;
    drag_ = value;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float value) {
    if (Refuse(value, 0.0f, "angular drag")) return;
    angularDrag_ = value;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    SettingsChanged();
}

void Rigidbody::SetConstraints(int value) {
    // Bits outside the six freeze flags are dropped: 3 is stored as 2, since bit 0 is no flag.
    constraints_ = value & RigidbodyConstraints::FreezeAll;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    return body != nullptr ? FromBullet(body->getLinearVelocity()) : Vector3(0, 0, 0);
}

void Rigidbody::SetVelocity(const Vector3& value) {
    btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    if (body == nullptr || isKinematic_ || !Finite(value)) return;
    // The product is per axis, so an axis whose linear factor is 0 gets no speed; Bullet's setter
    // does not apply the factor itself.
    body->setLinearVelocity(ToBullet(value) * body->getLinearFactor());
    // Bullet does not move a sleeping body, so without this the new velocity would have no effect
    // until something else woke it.
    body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    return body != nullptr ? FromBullet(body->getAngularVelocity()) : Vector3(0, 0, 0);
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    if (body == nullptr || isKinematic_ || !Finite(value)) return;
    body->setAngularVelocity(ToBullet(value) * body->getAngularFactor());
    body->activate(true);
}

Vector3 Rigidbody::position() const {
    const btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    return body != nullptr ? FromBullet(body->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    const btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    return body != nullptr ? FromBullet(body->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Checked before the body is looked up, so a bad force is logged even where a good one would
    // be ignored.
    if (!Finite(force)) {
        Debug::LogErrorFormat("Rigidbody.AddForce on '{}': the force is not finite; nothing is added", name());
        return;
    }
    btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    if (body == nullptr || isKinematic_) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        // Bullet divides by the mass again in the step: an acceleration of 3 on a mass of 4 is
        // applied as a force of 12.
        case ForceMode::Acceleration: body->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange:
            // Skips the mass, and so also Bullet's force and impulse calls, which apply the linear
            // factor themselves; here it is multiplied in by hand.
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
    }
    body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this);
    // A kinematic body never counts as asleep, whatever its activation state in Bullet.
    return body != nullptr && !isKinematic_ && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = RigidbodyWorld::Get().BodyOf(*this)) body->activate(true);
}

}  // namespace tolvan::engine
