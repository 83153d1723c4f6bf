#pragma once

// Physics: the scene queries against the colliders of enabled components on active objects.
//
// Layers: an object's layer (0..31) must be in a query's mask (bit i for layer i). Queries
// that take no mask use DefaultRaycastLayers, every layer but 2 ("Ignore Raycast").
//
// Rays: the direction is normalised, so distances are in metres along it. A ray reports the
// nearest point where it enters a collider within maxDistance. A ray whose origin lies
// inside a box, sphere or capsule collider does not hit that collider (the engine's rule: it
// only ever reports entries from outside); mesh colliders are surfaces and are hit on either
// face from anywhere. A zero or non-finite direction, a non-finite origin or a negative (or
// NaN) maxDistance is logged as an error and hits nothing. Triggers are hit like any other
// collider.
//
// Colliders added, moved, resized, enabled or disabled are seen by the next query; the world
// boxes of the colliders are kept in a tree, so a query visits only those near it.

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace tolvan::engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers);

    // Every collider the ray enters within maxDistance, in no particular order, up to the
    // size of `results`; returns how many were written. Nothing else in `results` changes.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                               int layerMask = DefaultRaycastLayers);
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);

    // The colliders the box (centre, half extents along its own axes, orientation) touches or
    // contains, in no particular order. Exact for every collider kind. Non-finite values,
    // negative half extents or a zero orientation are logged as errors and find nothing.
    // The list is for use now; keep a Handle<Collider> to hold one longer.
    // The rigid-body step's settings, process-wide. Gravity is (0, -9.81, 0) until set.
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    // Whether bodies on the two layers pass through each other (every pair collides until
    // told otherwise). A layer outside 0..31 is refused with an error.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Gravity and the layer pairs back to their defaults (tests).
    static void ResetSimulationSettings();

    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity,
                                             int layerMask = DefaultRaycastLayers);
};

}  // namespace tolvan::engine
