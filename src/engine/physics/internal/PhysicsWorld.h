#pragma once

// The colliders that take part in queries (enabled, on active objects) and the tree of their
// world boxes. Colliders enter at OnEnable and leave at OnDisable (or destruction).
//
// The tree is brought up to date at the start of each query (Sync): colliders whose shape
// changed were queued by their setters, and when any transform changed since the last sync
// (Transform::changeCount) each collider checks its parent chain for a newer version, so a
// query on an unchanged scene costs nothing extra. After many changes (a scene's load) the
// tree is rebuilt whole.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/AabbTree.h"
#include "engine/physics/internal/Intersection.h"

namespace tolvan::engine {

class Collider;
class Transform;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void MarkChanged(Collider* collider);
    void Sync();

    // `direction` is unit length and the arguments are checked. With a null `hit` any hit
    // will do.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask, RaycastHit* hit);
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                   std::span<RaycastHit> results);
    void OverlapBox(const OrientedBox& box, int layerMask, std::vector<Collider*>& found);

    // One collider's own ray test, synced first.
    bool RaycastOne(const Collider& collider, const Vector3& origin, const Vector3& direction, float maxDistance,
                    RaycastHit& hit);

    std::size_t colliderCount() const { return colliders_.size() - freeSlots_.size(); }
    // By slot; a slot a collider left is empty (null) until another takes it.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // Whether the transform or one above it changed after Transform::changeCount() was `change`.
    static bool MovedSince(const Transform* transform, std::uint64_t change);
    int treeHeight() const { return tree_.height(); }

private:
    // `rebuilding`: a rebuild follows, which places a new leaf.
    void Refresh(Collider* collider, bool rebuilding);
    void CloseUpSlots();
    void RebuildTree();
    static bool InMask(const Collider* collider, int layerMask);
    static bool TestRay(const Collider& collider, const Vector3& origin, const Vector3& direction, float maxDistance,
                        RaycastHit& hit);

    std::vector<Collider*> colliders_;
    std::vector<const Transform*> transforms_;  // each collider's, by slot
    std::vector<int> freeSlots_;
    std::vector<Collider*> queue_;  // by each collider's queueSlot_; a place it left is null
    std::size_t queueHoles_ = 0;
    AabbTree tree_;
    std::uint64_t syncedChange_ = 0;
};

}  // namespace tolvan::engine
