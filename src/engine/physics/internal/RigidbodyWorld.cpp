/*
 * Runs the Bullet simulation and keeps it in step with the scene. Bodies sit in a vector indexed
 * by each Rigidbody's slot_, and enabled colliders without such a body stand in the world as fixed
 * objects. Collider, transform and layer changes are gathered and carried into Bullet by PreSync
 * before a step; PostSync then writes the poses of active dynamic bodies back to their transforms.
 * Stamps of Transform::changeCount() tell a move made from outside from one the simulation wrote.
 * Impl exists only while there is at least one body.
 */
#include "engine/physics/internal/RigidbodyWorld.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletShape.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"

namespace tolvan::engine {

namespace {

// Pairs whose objects' layers ignore each other never reach the narrow phase. The layer of
// each object is kept in its user index.
struct LayerFilter final : btOverlapFilterCallback {
    // Bullet asks this when two boxes begin to overlap and caches the accepted pair, so a changed
    // rule takes hold once an object is removed and added again.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
            return false;
        const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
        return !Physics::GetIgnoreLayerCollision(objectA->getUserIndex(), objectB->getUserIndex());
    }
};

// Mirroring is dropped: a scale of (-2, 1, 1) gives (2, 1, 1), so a flipped sign alone does not
// cause a shape to be rebuilt.
Vector3 AbsoluteScale(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return Vector3(std::abs(s.x), std::abs(s.y), std::abs(s.z));
}

// A btTransform here carries rotation and position; the scale is built into the shape instead, so
// a move keeps the shape while a change of scale needs a new one.
btTransform PoseOf(const Transform& t) { return btTransform(ToBullet(t.rotation()), ToBullet(t.position())); }

// A Bullet object has a single surface, so the first collider with a material decides for the
// whole body, with a default PhysicMaterial when none has one. Contact response goes only if all
// colliders are triggers: a trigger beside a solid collider keeps it, and so does an empty list.
void ApplySurface(btCollisionObject& object, const std::vector<Collider*>& colliders) {
    const PhysicMaterial fallback;
    const PhysicMaterial* material = &fallback;
    bool allTriggers = !colliders.empty();
    for (const Collider* c : colliders) {
        if (c->sharedMaterial && material == &fallback) material = c->sharedMaterial.get();
        allTriggers = allTriggers && c->isTrigger;
    }
    object.setFriction(material->dynamicFriction);
    object.setRestitution(material->bounciness);
    int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
}

struct BodyEntry {
    Rigidbody* owner = nullptr;
    std::unique_ptr<BulletShape> shape;
    // Declared after the shape and so destroyed before it, since the body holds a bare pointer to
    // the shape.
    std::unique_ptr<btRigidBody> body;
    // The absolute scale the shape was built with; a different one on the transform means the
    // shape is out of date.
    Vector3 scale;
    // Transform::changeCount() when the object and the body last agreed.
    std::uint64_t synced = 0;
    // Both flags start true, so the first SyncBody replaces the placeholder shape and zero mass
    // that Add begins with.
    bool shapeDirty = true;
    bool settingsDirty = true;
};

struct FixedEntry {
    Handle<Collider> collider;
    std::unique_ptr<BulletShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Vector3 scale;
    std::uint64_t synced = 0;
};

}  // namespace

struct RigidbodyWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Holds the addresses of the four members above, so it has to be declared after them: built
    // later, destroyed earlier.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;

    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Collider*, std::unique_ptr<FixedEntry>> fixed;
    // The pointer is just a key into `fixed` and is not dereferenced, because the collider may be
    // gone by the time the pair is handled; the handle tells.
    std::vector<std::pair<const Collider*, Handle<Collider>>> changed;
    bool refilter = false;
    // Frame time not yet simulated. It goes away with Impl, so it starts from zero when a first
    // body is added again.
    float accumulator = 0.0f;

    Impl() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(ToBullet(Physics::gravity()));
        // Every collider that is already there joins as fixed (or as its body's part).
        for (Collider* collider : PhysicsWorld::Get().colliders())
            if (collider != nullptr) changed.emplace_back(collider, collider);
    }

    // The entries are declared after the world and so destroyed before it; the world has to let go
    // of their objects while they still exist.
    ~Impl() {
        for (auto& [key, entry] : fixed) world.removeCollisionObject(entry->object.get());
        for (auto& entry : bodies) world.removeRigidBody(entry->body.get());
    }

    static std::vector<Collider*> EnabledColliders(const GameObject& object) {
        std::vector<Collider*> colliders = object.GetComponents<Collider>();
        std::erase_if(colliders, [](const Collider* c) { return !c->isActiveAndEnabled(); });
        return colliders;
    }

    void MarkObjectColliders(const GameObject& object) {
        for (Collider* collider : object.GetComponents<Collider>()) changed.emplace_back(collider, collider);
    }

    // Decides for each queued collider whether it belongs to a body, stands alone as a fixed
    // object or has left. For a body it just marks the shape dirty, which SyncBody acts on; fixed
    // objects are changed right here. A collider queued twice is rebuilt twice, with the same
    // result.
    void SortOutChanged() {
        for (const auto& [key, handle] : changed) {
            Collider* collider = handle.Get();
            Rigidbody* owner = collider != nullptr ? collider->GetComponent<Rigidbody>() : nullptr;
            if (owner != nullptr && owner->slot_ >= 0) bodies[static_cast<std::size_t>(owner->slot_)]->shapeDirty = true;
            // A Rigidbody with a negative slot_ is not in the simulation, so its colliders count
            // as fixed.
            const bool isFixed = collider != nullptr && collider->isActiveAndEnabled() && (owner == nullptr || owner->slot_ < 0);
            auto it = fixed.find(key);
            // A new collider can get the address of a destroyed one. The old entry's handle then
            // does not lead to it, and the entry is dropped rather than taken over.
            if (it != fixed.end() && (!isFixed || it->second->collider.Get() != collider)) {
                world.removeCollisionObject(it->second->object.get());
                fixed.erase(it);
                it = fixed.end();
            }
            if (isFixed) RebuildFixed(*collider);
        }
        changed.clear();
    }

    void RebuildFixed(Collider& collider) {
        auto& slot = fixed[&collider];
        // The object leaves the world before its old shape is freed below, and AddFixed brings it
        // back with the new shape and pose.
        if (slot) world.removeCollisionObject(slot->object.get());
        else slot = std::make_unique<FixedEntry>();
        FixedEntry& entry = *slot;
        entry.collider = &collider;
        entry.scale = AbsoluteScale(*collider.transform());
        Vector3 offset;
        entry.shape = MakeBulletShape(collider, entry.scale, false, offset);
        // Without a shape there is nothing to collide with, so no entry is kept; an object from
        // before has already left the world.
        if (!entry.shape) {
            fixed.erase(&collider);
            return;
        }
        if (!entry.object) entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.shape->shape.get());
        PlaceFixed(entry, collider, offset);
        ApplySurface(*entry.object, {&collider});
        AddFixed(entry, collider);
    }

    void PlaceFixed(FixedEntry& entry, const Collider& collider, const Vector3& offset) {
        btTransform pose = PoseOf(*collider.transform());
        // Applying the pose to the offset rotates it and adds the position: an offset of (1, 0, 0)
        // on a collider at (5, 0, 0), turned half round the y axis, ends at (4, 0, 0).
        pose.setOrigin(pose(ToBullet(offset)));
        entry.object->setWorldTransform(pose);
        entry.synced = Transform::changeCount();
    }

    void AddFixed(FixedEntry& entry, const Collider& collider) {
        entry.object->setUserIndex(collider.gameObject()->layer());
        // The mask holds all groups but the static one (-1 ^ 2 = -3), so fixed objects meet
        // dynamic bodies and not each other.
        world.addCollisionObject(entry.object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }

    void SyncFixed() {
        for (auto& [key, entry] : fixed) {
            Collider* collider = entry->collider.Get();
            if (collider == nullptr) continue;  // its removal is queued
            const int layer = collider->gameObject()->layer();
            if (PhysicsWorld::MovedSince(collider->transform(), entry->synced)) {
                if (AbsoluteScale(*collider->transform()) != entry->scale) {
                    // Queued rather than rebuilt on the spot, because RebuildFixed can erase from
                    // the map this loop is walking. SortOutChanged after the loop does it in the
                    // same sync, a new layer included.
                    changed.emplace_back(collider, collider);
                    continue;
                }
                PlaceFixed(*entry, *collider, ShapeCenter(*collider, entry->scale));
                world.updateSingleAabb(entry->object.get());
            }
            if (layer != entry->object->getUserIndex() || refilter) {
                world.removeCollisionObject(entry->object.get());
                AddFixed(*entry, *collider);
            }
        }
        SortOutChanged();
    }

    // Expects the body to be out of the world, as SyncBody sees to.
    void RebuildShape(BodyEntry& entry) {
        const Rigidbody& owner = *entry.owner;
        const std::vector<Collider*> colliders = EnabledColliders(*owner.gameObject());
        entry.scale = AbsoluteScale(*owner.transform());
        std::unique_ptr<BulletShape> shape = MakeBodyShape(colliders, entry.scale);
        // The body gets the new shape before the next line frees the old one, so its pointer stays
        // valid.
        entry.body->setCollisionShape(shape->shape.get());
        entry.shape = std::move(shape);
        ApplySurface(*entry.body, colliders);
        entry.shapeDirty = false;
        entry.settingsDirty = true;  // the inertia follows the shape
    }

    // Must run while the body is out of the world: addRigidBody chooses the collision group and
    // hands out world gravity according to the flags set here.
    void ApplySettings(BodyEntry& entry) {
        const Rigidbody& owner = *entry.owner;
        btRigidBody& body = *entry.body;
        if (owner.isKinematic()) {
            body.setMassProps(0.0f, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.setActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            entry.shape->shape->calculateLocalInertia(owner.mass(), inertia);
            body.setMassProps(owner.mass(), inertia);
            // Forced, because setActivationState does not leave DISABLE_DEACTIVATION, the state of
            // a body that was kinematic until now.
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0.0f);
        }
        // After the mass: a zero mass marks the body static, which a kinematic body is not.
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (owner.isKinematic()) flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        // Maps a drag from zero upwards into Bullet's damping range of 0 to 1: drag 0 gives 0, 1
        // gives 0.5 and 3 gives 0.75.
        body.setDamping(owner.drag() / (1.0f + owner.drag()), owner.angularDrag() / (1.0f + owner.angularDrag()));
        const int c = owner.constraints();
        // A factor of 0 stops motion along or about that axis, and 1 leaves it alone.
        auto free = [c](int bit) { return (c & bit) != 0 ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                       free(RigidbodyConstraints::FreezePositionY),
                                       free(RigidbodyConstraints::FreezePositionZ)));
        body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                        free(RigidbodyConstraints::FreezeRotationY),
                                        free(RigidbodyConstraints::FreezeRotationZ)));
        const int gravityFlags = owner.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY;
        body.setFlags((body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) | gravityFlags);
        // addRigidBody skips gravity for a flagged body, so what an earlier add gave it has to be
        // cleared here.
        if (!owner.useGravity()) body.setGravity(btVector3(0, 0, 0));
        body.updateInertiaTensor();
        entry.settingsDirty = false;
    }

    // Brings one body up to date with its object. The order counts: out of the world, shape,
    // settings (the new inertia needs the new shape), pose, then back in.
    void SyncBody(BodyEntry& entry) {
        const Rigidbody& owner = *entry.owner;
        const Transform& t = *owner.transform();
        const bool moved = PhysicsWorld::MovedSince(&t, entry.synced);
        if (moved && AbsoluteScale(t) != entry.scale) entry.shapeDirty = true;
        const int layer = owner.gameObject()->layer();
        // A changed layer or layer rule needs the re-add as well, since that is what makes Bullet
        // filter the body's pairs afresh.
        const bool readd = entry.shapeDirty || entry.settingsDirty || layer != entry.body->getUserIndex() || refilter;
        if (readd) world.removeRigidBody(entry.body.get());
        if (entry.shapeDirty) RebuildShape(entry);
        if (entry.settingsDirty) ApplySettings(entry);
        if (moved) {
            const btTransform pose = PoseOf(t);
            entry.body->setWorldTransform(pose);
            // A kinematic body keeps its previous pose beside the new one: Bullet reads its
            // velocity from the two, so it pushes what it moves into.
            if (!owner.isKinematic()) {
                entry.body->setInterpolationWorldTransform(pose);
                entry.body->activate(true);
            }
        }
        if (readd) {
            entry.body->setUserIndex(layer);
            world.addRigidBody(entry.body.get());
            if (!owner.isKinematic()) entry.body->activate(true);
        }
        entry.synced = Transform::changeCount();
    }

    // The queue is settled first, as it marks the bodies whose shapes SyncBody must rebuild.
    // `refilter` is cleared last because both bodies and fixed objects read it.
    void PreSync() {
        SortOutChanged();
        const btVector3 gravity = ToBullet(Physics::gravity());
        if (world.getGravity() != gravity) world.setGravity(gravity);
        for (auto& entry : bodies) SyncBody(*entry);
        SyncFixed();
        refilter = false;
    }

    void PostSync() {
        for (auto& entry : bodies) {
            const btRigidBody& body = *entry->body;
            // Kinematic bodies follow their transforms, not the other way round. Sleeping bodies
            // have not moved, and leaving them out keeps their transforms' versions unchanged.
            if (entry->owner->isKinematic() || !body.isActive()) continue;
            const btTransform& pose = body.getWorldTransform();
            entry->owner->transform()->SetPositionAndRotation(FromBullet(pose.getOrigin()),
                                                              FromBullet(pose.getRotation()));
            // Stamped after the write, so the next SyncBody does not take the simulation's own
            // change for an outside move and wake the body.
            entry->synced = Transform::changeCount();
        }
    }

    // With zero substeps Bullet advances by exactly dt in one step and keeps no remainder of its
    // own; Step does that bookkeeping.
    void StepOnce(float dt) { world.stepSimulation(dt, 0, dt); }
};

RigidbodyWorld& RigidbodyWorld::Get() {
    // Never destroyed: bodies of objects still alive at exit leave it from their destructors.
    static RigidbodyWorld* world = new RigidbodyWorld();
    return *world;
}

RigidbodyWorld::RigidbodyWorld() = default;
RigidbodyWorld::~RigidbodyWorld() = default;

void RigidbodyWorld::Add(Rigidbody* body) {
    if (body->slot_ >= 0) return;
    if (!impl_) impl_ = std::make_unique<Impl>();
    auto entry = std::make_unique<BodyEntry>();
    entry->owner = body;
    entry->shape = MakeBodyShape({}, Vector3(1, 1, 1));
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry->shape->shape.get());
    entry->body = std::make_unique<btRigidBody>(info);
    entry->body->setWorldTransform(PoseOf(*body->transform()));
    entry->body->setInterpolationWorldTransform(entry->body->getWorldTransform());
    entry->body->setUserIndex(body->gameObject()->layer());
    impl_->world.addRigidBody(entry->body.get());
    // The slot has to be set before SortOutChanged below, or the object's colliders would be taken
    // for fixed ones.
    body->slot_ = static_cast<int>(impl_->bodies.size());
    impl_->bodies.push_back(std::move(entry));
    impl_->MarkObjectColliders(*body->gameObject());
    // Bodies made in the middle of a frame take their shape at once, so an impulse given
    // right after sees the right mass.
    impl_->SortOutChanged();
    impl_->SyncBody(*impl_->bodies.back());
}

void RigidbodyWorld::Remove(Rigidbody* body) {
    const int slot = body->slot_;
    if (slot < 0 || !impl_) return;
    auto& bodies = impl_->bodies;
    impl_->world.removeRigidBody(bodies[static_cast<std::size_t>(slot)]->body.get());
    // The last entry fills the gap, so slots stay dense: removing slot 1 of 4 moves slot 3 into
    // it. The removed body is destroyed by this assignment, after it has left the world.
    bodies[static_cast<std::size_t>(slot)] = std::move(bodies.back());
    bodies[static_cast<std::size_t>(slot)]->owner->slot_ = slot;
    bodies.pop_back();
    // Comes after the owner's slot is rewritten: when the removed body was the last entry, that
    // owner is this same body, and -1 has to win.
    body->slot_ = -1;
    if (bodies.empty()) {
        // The fixed objects go too. The next Add makes a new Impl, whose constructor queues the
        // colliders from PhysicsWorld again.
        impl_.reset();
        return;
    }
    // Its colliders stay behind as fixed ones.
    if (body->gameObject() != nullptr) impl_->MarkObjectColliders(*body->gameObject());
}

void RigidbodyWorld::SettingsChanged(Rigidbody* body) {
    if (!impl_ || body->slot_ < 0) return;
    BodyEntry& entry = *impl_->bodies[static_cast<std::size_t>(body->slot_)];
    entry.settingsDirty = true;
    // At once, so that an impulse right after a switch to dynamic moves the body.
    impl_->world.removeRigidBody(entry.body.get());
    impl_->ApplySettings(entry);
    impl_->world.addRigidBody(entry.body.get());
    if (!body->isKinematic()) entry.body->activate(true);
}

void RigidbodyWorld::ColliderChanged(Collider* collider) {
    if (impl_) impl_->changed.emplace_back(collider, collider);
}

void RigidbodyWorld::LayerCollisionsChanged() {
    // Takes effect at the next PreSync, which re-adds all bodies and fixed objects.
    if (impl_) impl_->refilter = true;
}

// Turns uneven frame times into steps of one fixed length and carries the rest over: with a fixed
// step of 0.02, a frame of 0.05 runs two steps and leaves 0.01. The scene is synced once around
// all steps of a frame.
void RigidbodyWorld::Step(float deltaTime) {
    if (!impl_) return;
    const float fixed = Time::fixedDeltaTime();
    impl_->accumulator += deltaTime;
    // The small tolerance keeps rounding in the sum from putting off a step that is due.
    if (impl_->accumulator + 1e-6f < fixed) return;
    impl_->PreSync();
    while (impl_->accumulator + 1e-6f >= fixed) {
        impl_->StepOnce(fixed);
        impl_->accumulator -= fixed;
    }
    impl_->PostSync();
}

// Steps by dt at once and leaves the accumulated frame time as it is.
void RigidbodyWorld::StepOnce(float dt) {
    if (!impl_) return;
    impl_->PreSync();
    impl_->StepOnce(dt);
    impl_->PostSync();
}

// The pointer is borrowed and ends with the body's removal; it is null for a body that has not
// been added.
btRigidBody* RigidbodyWorld::BodyOf(const Rigidbody& body) const {
    if (!impl_ || body.slot_ < 0) return nullptr;
    return impl_->bodies[static_cast<std::size_t>(body.slot_)]->body.get();
}

std::size_t RigidbodyWorld::bodyCount() const { return impl_ ? impl_->bodies.size() : 0; }
std::size_t RigidbodyWorld::fixedColliderCount() const { return impl_ ? impl_->fixed.size() : 0; }

}  // namespace tolvan::engine
