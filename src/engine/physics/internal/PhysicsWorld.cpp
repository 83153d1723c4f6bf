#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "engine/scene/GameObject.h"

namespace tolvan::engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders of objects still alive at exit leave it from their destructors.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->slot_ >= 0) return;
    collider->slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(collider);
    transforms_.push_back(collider->transform());
    MarkChanged(collider);
    RigidbodyWorld::Get().ColliderChanged(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    const int slot = collider->slot_;
    if (slot < 0) return;
    if (collider->leaf_ >= 0) tree_.Remove(collider->leaf_);
    collider->leaf_ = -1;
    collider->hittable_ = false;
    if (collider->queueSlot_ >= 0) {
        // The last queued collider takes the freed place: a farm torn down before the
        // queue ran would otherwise cost the queue's length per collider.
        Collider* lastQueued = queue_.back();
        queue_[static_cast<std::size_t>(collider->queueSlot_)] = lastQueued;
        lastQueued->queueSlot_ = collider->queueSlot_;
        queue_.pop_back();
        collider->queueSlot_ = -1;
    }
    // The last collider takes the freed slot.
    Collider* last = colliders_.back();
    colliders_[static_cast<std::size_t>(slot)] = last;
    transforms_[static_cast<std::size_t>(slot)] = transforms_.back();
    last->slot_ = slot;
    if (last->leaf_ >= 0) tree_.SetPayload(last->leaf_, slot);
    colliders_.pop_back();
    transforms_.pop_back();
    collider->slot_ = -1;
    RigidbodyWorld::Get().ColliderChanged(collider);
}

void PhysicsWorld::MarkChanged(Collider* collider) {
    if (collider->slot_ < 0 || collider->queueSlot_ >= 0) return;
    collider->queueSlot_ = static_cast<int>(queue_.size());
    queue_.push_back(collider);
}

bool PhysicsWorld::MovedSince(const Transform* transform, std::uint64_t change) {
    for (const Transform* t = transform; t != nullptr; t = t->parent()) {
        if (t->version() > change) return true;
    }
    return false;
}

void PhysicsWorld::Sync() {
    const std::uint64_t change = Transform::changeCount();
    if (change != syncedChange_) {
        // The transforms are kept beside the colliders so this pass touches little memory.
        for (std::size_t i = 0; i < transforms_.size(); ++i) {
            if (MovedSince(transforms_[i], syncedChange_)) MarkChanged(colliders_[i]);
        }
        syncedChange_ = change;
    }
    if (queue_.empty()) return;
    // Refreshing reads transforms only, so the queue cannot grow meanwhile.
    for (Collider* collider : queue_) {
        collider->queueSlot_ = -1;
        Refresh(collider);
    }
    queue_.clear();
    if (tree_.WantsRebuild()) {
        for (const auto& [slot, leaf] : tree_.Rebuild()) colliders_[static_cast<std::size_t>(slot)]->leaf_ = leaf;
    }
}

void PhysicsWorld::Refresh(Collider* collider) {
    Aabb box;
    bool hittable = collider->RefreshWorldShape(box);
    if (hittable && !(Finite(box.min) && Finite(box.max))) {
        if (!collider->reportedPlacement_) {
            Debug::LogErrorFormat("Collider on '{}': its world placement is not finite; it cannot be hit",
                                  collider->name());
            collider->reportedPlacement_ = true;
        }
        hittable = false;
    } else if (hittable) {
        collider->reportedPlacement_ = false;
    }
    collider->hittable_ = hittable;
    if (!hittable) {
        if (collider->leaf_ >= 0) tree_.Remove(collider->leaf_);
        collider->leaf_ = -1;
        collider->worldMin_ = collider->worldMax_ = Vector3::zero;
        return;
    }
    collider->worldMin_ = box.min;
    collider->worldMax_ = box.max;
    if (collider->leaf_ < 0) collider->leaf_ = tree_.Insert(box, collider->slot_);
    else tree_.Update(collider->leaf_, box);
}

bool PhysicsWorld::InMask(const Collider* collider, int layerMask) {
    return LayerMask::Includes(layerMask, collider->gameObject()->layer());
}

bool PhysicsWorld::TestRay(const Collider& collider, const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit& hit) {
    RayHitResult result;
    int triangle = -1;
    if (!collider.RaycastWorldShape(origin, direction, maxDistance, result, triangle)) return false;
    hit.point = origin + direction * result.distance;
    hit.normal = result.normal;
    hit.distance = result.distance;
    hit.triangleIndex = triangle;
    hit.collider = Handle<Collider>(const_cast<Collider*>(&collider));
    return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           RaycastHit* hit) {
    Sync();
    bool found = false;
    RaycastHit best;
    RaycastHit candidate;
    tree_.Raycast(TreeRay(origin, direction), maxDistance, [&](std::int32_t slot, float maxT) {
        const Collider& collider = *colliders_[static_cast<std::size_t>(slot)];
        if (!InMask(&collider, layerMask) || !TestRay(collider, origin, direction, maxT, candidate)) return maxT;
        found = true;
        best = candidate;
        // Without a hit to fill in, the first one ends the search.
        return hit == nullptr ? -1.0f : candidate.distance;
    });
    if (found && hit != nullptr) *hit = best;
    return found;
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                             std::span<RaycastHit> results) {
    Sync();
    int count = 0;
    if (results.empty()) return 0;
    RaycastHit candidate;
    tree_.Raycast(TreeRay(origin, direction), maxDistance, [&](std::int32_t slot, float maxT) {
        const Collider& collider = *colliders_[static_cast<std::size_t>(slot)];
        if (!InMask(&collider, layerMask) || !TestRay(collider, origin, direction, maxT, candidate)) return maxT;
        results[static_cast<std::size_t>(count++)] = candidate;
        return count == static_cast<int>(results.size()) ? -1.0f : maxT;
    });
    return count;
}

void PhysicsWorld::OverlapBox(const OrientedBox& box, int layerMask, std::vector<Collider*>& found) {
    Sync();
    tree_.Query(box.Enclosing(), [&](std::int32_t slot) {
        Collider* collider = colliders_[static_cast<std::size_t>(slot)];
        if (InMask(collider, layerMask) && collider->OverlapsWorldShape(box)) found.push_back(collider);
        return true;
    });
}

bool PhysicsWorld::RaycastOne(const Collider& collider, const Vector3& origin, const Vector3& direction,
                              float maxDistance, RaycastHit& hit) {
    Sync();
    if (collider.slot_ < 0 || !collider.hittable_) return false;
    return TestRay(collider, origin, direction, maxDistance, hit);
}

}  // namespace tolvan::engine
