#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/CloseUpHoles.h"
#include "engine/scene/internal/PrefetchBytes.h"

namespace tolvan::engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// What a refresh reads of a collider: its own fields and those of a box's or a sphere's shape.
constexpr std::size_t kColliderBytesAhead = 256;
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders of objects still alive at exit leave it from their destructors.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Add(Collider* collider) {
    if (collider->slot_ >= 0) return;
    if (!freeSlots_.empty()) {
        collider->slot_ = freeSlots_.back();
        freeSlots_.pop_back();
        colliders_[static_cast<std::size_t>(collider->slot_)] = collider;
        transforms_[static_cast<std::size_t>(collider->slot_)] = collider->transform();
    } else {
        collider->slot_ = static_cast<int>(colliders_.size());
        colliders_.push_back(collider);
        transforms_.push_back(collider->transform());
    }
    MarkChanged(collider);
    RigidbodyWorld::Get().ColliderChanged(collider);
}

void PhysicsWorld::Remove(Collider* collider) {
    const int slot = collider->slot_;
    if (slot < 0) return;
    if (collider->leaf_ >= 0) tree_.Retire(collider->leaf_);
    collider->leaf_ = -1;
    collider->hittable_ = false;
    if (collider->queueSlot_ >= 0) {
        // Its place in the queue empties; a queue of nothing but empty places (a farm torn
        // down before any query) is cleared without reading a collider.
        queue_[static_cast<std::size_t>(collider->queueSlot_)] = nullptr;
        collider->queueSlot_ = -1;
        if (++queueHoles_ == queue_.size()) {
            queue_.clear();
            queueHoles_ = 0;
        }
    }
    // The slot stays empty for the next collider: moving the last one in would be another
    // cold collider to write to, and a farm's teardown frees a hundred thousand.
    colliders_[static_cast<std::size_t>(slot)] = nullptr;
    transforms_[static_cast<std::size_t>(slot)] = nullptr;
    freeSlots_.push_back(slot);
    collider->slot_ = -1;
    RigidbodyWorld::Get().ColliderChanged(collider);
}

void PhysicsWorld::MarkChanged(Collider* collider) {
    if (collider->slot_ < 0 || collider->queueSlot_ >= 0) return;
    // Mostly empty places close up before the queue grows on, so it holds what waits.
    if (queueHoles_ * 2 > queue_.size()) CloseUpHoles(queue_, &Collider::queueSlot_, queueHoles_);
    collider->queueSlot_ = static_cast<int>(queue_.size());
    queue_.push_back(collider);
}

bool PhysicsWorld::MovedSince(const Transform* transform, std::uint64_t change) {
    for (const Transform* t = transform; t != nullptr; t = t->parent()) {
        if (t->version() > change) return true;
    }
    return false;
}

// Once most slots are empty (a teardown), the colliders left close up, so passes over the
// slots cost what is there.
void PhysicsWorld::CloseUpSlots() {
    if (freeSlots_.size() * 2 <= colliders_.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider* collider = colliders_[i];
        if (collider == nullptr) continue;
        collider->slot_ = static_cast<int>(kept);
        if (collider->leaf_ >= 0) tree_.SetPayload(collider->leaf_, collider->slot_);
        colliders_[kept] = collider;
        transforms_[kept] = transforms_[i];
        ++kept;
    }
    colliders_.resize(kept);
    transforms_.resize(kept);
    freeSlots_.clear();
}

void PhysicsWorld::Sync() {
    CloseUpSlots();
    const std::uint64_t change = Transform::changeCount();
    if (change != syncedChange_) {
        // The transforms are kept beside the colliders so this pass touches little memory.
        for (std::size_t i = 0; i < transforms_.size(); ++i) {
            if (transforms_[i] != nullptr && MovedSince(transforms_[i], syncedChange_)) MarkChanged(colliders_[i]);
        }
        syncedChange_ = change;
    }
    tree_.FlushRetired();
    // Most of the tree left (a teardown): what stays is built anew first, so the nodes of
    // the ones that left serve the ones about to come.
    if (tree_.HasRetired()) RebuildTree();
    // As many waiting as the tree holds (a farm's first query): the new ones are placed by
    // one rebuild.
    const bool rebuilding = queue_.size() - queueHoles_ >= std::max<std::size_t>(64, tree_.leafCount());
    // Refreshing reads transforms only, so the queue cannot grow meanwhile. A farm's first
    // query refreshes every collider it brought, each a chain of cold reads (the collider, its
    // object, its transform): the chains of the next few are begun a few places ahead, a step
    // of each a little further along.
    constexpr std::size_t kColliderAhead = 12;
    constexpr std::size_t kObjectAhead = 8;
    constexpr std::size_t kTransformAhead = 4;
    auto ahead = [&](std::size_t i, std::size_t by) { return i + by < queue_.size() ? queue_[i + by] : nullptr; };
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        if (const Collider* next = ahead(i, kColliderAhead)) PrefetchBytes(next, kColliderBytesAhead);
        if (const Collider* next = ahead(i, kObjectAhead)) __builtin_prefetch(next->gameObject());
        if (const Collider* next = ahead(i, kTransformAhead))
            PrefetchBytes(next->gameObject()->transform(), sizeof(Transform));
        Collider* collider = queue_[i];
        if (collider == nullptr) continue;
        collider->queueSlot_ = -1;
        Refresh(collider, rebuilding);
    }
    queue_.clear();
    queueHoles_ = 0;
    if (tree_.WantsRebuild()) RebuildTree();
}

void PhysicsWorld::RebuildTree() {
    for (const auto& [slot, leaf] : tree_.Rebuild()) colliders_[static_cast<std::size_t>(slot)]->leaf_ = leaf;
}

void PhysicsWorld::Refresh(Collider* collider, bool rebuilding) {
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
    if (collider->leaf_ < 0)
        collider->leaf_ = rebuilding ? tree_.InsertForRebuild(box, collider->slot_) : tree_.Insert(box, collider->slot_);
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
