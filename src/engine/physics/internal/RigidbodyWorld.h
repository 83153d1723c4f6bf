#pragma once

// The rigid-body step: a Bullet dynamics world holding one body per enabled Rigidbody and one
// fixed object per collider that no body owns. Bullet's types stay in the .cpp files.
//
// Colliders report every enable, disable and shape change (through PhysicsWorld); the
// changes are sorted out at the next step, so a frame that adds many colliders pays once.
// The Bullet world exists only while some body does: without bodies the step is free and
// nothing of Bullet is kept.

#include <cstddef>
#include <memory>

#include "engine/math/Math.h"

class btRigidBody;

namespace tolvan::engine {

class Collider;
class Rigidbody;

class RigidbodyWorld {
public:
    static RigidbodyWorld& Get();
    ~RigidbodyWorld();

    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    // Mass, drag, kinematic, gravity or constraints changed.
    void SettingsChanged(Rigidbody* body);
    void ColliderChanged(Collider* collider);
    void LayerCollisionsChanged();

    // The fixed steps the frame's game time holds (the rest carries to the next frame).
    void Step(float deltaTime);
    // Exactly one step of `dt` seconds, with both syncs around it.
    void StepOnce(float dt);

    // nullptr while the body is not in the world.
    btRigidBody* BodyOf(const Rigidbody& body) const;

    std::size_t bodyCount() const;
    std::size_t fixedColliderCount() const;

private:
    RigidbodyWorld();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tolvan::engine
