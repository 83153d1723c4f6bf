#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/QueryInput.h"

namespace tolvan::engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    Vector3 unit;
    if (!CheckRay("Physics.Raycast", origin, direction, maxDistance, unit)) return false;
    return PhysicsWorld::Get().Raycast(origin, unit, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask) {
    Vector3 unit;
    if (!CheckRay("Physics.Raycast", origin, direction, maxDistance, unit)) return false;
    return PhysicsWorld::Get().Raycast(origin, unit, maxDistance, layerMask, &hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask) {
    return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask) {
    Vector3 unit;
    if (!CheckRay("Physics.RaycastNonAlloc", origin, direction, maxDistance, unit)) return 0;
    return PhysicsWorld::Get().RaycastAll(origin, unit, maxDistance, layerMask, results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask) {
    std::vector<Collider*> found;
    OrientedBox box;
    if (CheckBox("Physics.OverlapBox", center, halfExtents, orientation, box))
        PhysicsWorld::Get().OverlapBox(box, layerMask, found);
    return found;
}

}  // namespace tolvan::engine
