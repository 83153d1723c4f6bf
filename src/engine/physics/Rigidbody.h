#pragma once

// Rigidbody: puts its object under the rigid-body step (Bullet underneath). The body's shape
// is made of the enabled colliders on its own object (box, sphere, capsule; a mesh as its
// convex hull); colliders on objects without a body are the fixed world it meets.
//
// The step runs at a fixed rate (Time::fixedDeltaTime) in the frame's rigid-body phase, as
// many steps as the game time of the frame holds. Before it, a body whose object was moved
// by the game since the last step is put where its object now is; after it, the objects of
// moving bodies take their bodies' poses. A kinematic body is moved by its object only and
// pushes the others; forces, impulses and velocities do nothing to it.
//
// Two bodies, or a body and a fixed collider, touch only when their objects' layers collide
// (Physics::IgnoreLayerCollision). Values out of range (a mass that is not positive, a drag
// below 0, anything not finite) are refused with a logged error and the old value stays.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Bits of Rigidbody::constraints, combined with |.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 1 << 1,
        FreezePositionY = 1 << 2,
        FreezePositionZ = 1 << 3,
        FreezeRotationX = 1 << 4,
        FreezeRotationY = 1 << 5,
        FreezeRotationZ = 1 << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };
};

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    // Copies the settings; the copy gets its own body when it is enabled.
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float value);
    // Slows the movement and the turning: the speed falls to 1 / (1 + drag) within a second.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    int constraints() const { return constraints_; }
    void SetConstraints(int value);

    // World units per second; zero while the body is not in the step.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    // The body's pose (its object's, once the step has written it).
    Vector3 position() const;
    Quaternion rotation() const;

    // Force and Acceleration act during the next step; Impulse and VelocityChange change the
    // velocity at once. Ignored on a kinematic body and on one not in the step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // A body at rest long enough sleeps until something touches or pushes it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RigidbodyWorld;
    bool Refuse(float value, float minimum, const char* what) const;
    void SettingsChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    int constraints_ = RigidbodyConstraints::None;
    // Place in the rigid-body world while enabled and active (-1 otherwise).
    int slot_ = -1;
};

}  // namespace tolvan::engine
