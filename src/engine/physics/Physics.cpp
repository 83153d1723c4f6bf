/*
 * Checks the arguments of physics queries and passes good ones to the physics world, and holds the
 * gravity and layer-pair settings of the simulation. Directions are normalised by the check before
 * the world sees them. Bad input ends in a "nothing hit" result without reaching the world.
 * Changes to the layer table are announced to the rigid-body world after the table is written.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/app/Log.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/RigidbodyWorld.h"
#include "engine/physics/internal/QueryInput.h"

namespace tolvan::engine {

namespace {

struct SimulationSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Bit j of entry i: layers i and j pass through each other.
    std::array<std::uint32_t, 32> ignored{};
};

// Created on first use, so it is ready even for code that runs during static initialisation.
// Access to the values afterwards takes no lock.
SimulationSettings& Settings() {
    static SimulationSettings settings;
    return settings;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

Vector3 Physics::gravity() { return Settings().gravity; }

void Physics::SetGravity(const Vector3& value) {
    // One component that is not finite refuses the whole vector, so gravity is never changed in
    // part.
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Debug::LogError("Physics.gravity: the value is not finite; gravity is not changed");
        return;
    }
    Settings().gravity = value;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogErrorFormat("Physics.IgnoreLayerCollision: layers {} and {} are not both within 0..31", layer1,
                              layer2);
        return;
    }
    auto& ignored = Settings().ignored;
    // The table is kept symmetric. For layers 2 and 5, entry 2 gets bit 5 (value 32) and entry 5
    // gets bit 2 (value 4). The same layer twice simply sets one bit, making that layer ignore
    // itself.
    const std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        ignored[static_cast<std::size_t>(layer1)] |= bit2;
        ignored[static_cast<std::size_t>(layer2)] |= bit1;
    } else {
        ignored[static_cast<std::size_t>(layer1)] &= ~bit2;
        ignored[static_cast<std::size_t>(layer2)] &= ~bit1;
    }
    RigidbodyWorld::Get().LayerCollisionsChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    // Reading one entry is enough because both are written together. The shift binds tighter than
    // the &, so this is (entry >> layer2) & 1.
    return (Settings().ignored[static_cast<std::size_t>(layer1)] >> layer2 & 1u) != 0;
}

void Physics::ResetSimulationSettings() {
    // Restores default gravity and clears every ignored pair.
    Settings() = SimulationSettings{};
    RigidbodyWorld::Get().LayerCollisionsChanged();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    Vector3 unit;
    if (!CheckRay("Physics.Raycast", origin, direction, maxDistance, unit)) return false;
    // The null pointer stands for a caller that wants only yes or no.
    return PhysicsWorld::Get().Raycast(origin, unit, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask) {
    Vector3 unit;
    // A refused ray returns before hitInfo is passed on, so it keeps whatever the caller had in
    // it.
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
    // A refused ray returns 0 and leaves the results span as it was.
    if (!CheckRay("Physics.RaycastNonAlloc", origin, direction, maxDistance, unit)) return 0;
    return PhysicsWorld::Get().RaycastAll(origin, unit, maxDistance, layerMask, results);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask) {
    std::vector<Collider*> found;
    OrientedBox box;
    // The check also fills in the oriented box. A refused box gives an empty list, the same answer
    // as a box that touches nothing.
    if (CheckBox("Physics.OverlapBox", center, halfExtents, orientation, box))
        PhysicsWorld::Get().OverlapBox(box, layerMask, found);
    return found;
}

}  // namespace tolvan::engine
