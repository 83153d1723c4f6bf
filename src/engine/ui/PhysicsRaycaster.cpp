/*
 * Casts a ray from the pointer through a camera and reports the objects hit, nearest first.
 * UsedCamera makes the choice for the cast, the event camera and the depth alike, so the three
 * agree. Raycast gathers hits in a fixed buffer, sorts and cuts them, then appends to whatever the
 * results already hold.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan::engine {

namespace {
// More colliders under one pointer than this are not told apart.
constexpr std::size_t kMaxHits = 64;
}  // namespace

Camera* PhysicsRaycaster::UsedCamera() const {
    // An empty handle and one naming another kind of component both give null here, and the camera
    // on this object is used instead.
    if (auto* named = dynamic_cast<Camera*>(camera.Get())) return named;
    return gameObject()->GetComponent<Camera>();
}

Component* PhysicsRaycaster::eventCamera() const { return UsedCamera(); }

float PhysicsRaycaster::eventCameraDepth() const {
    const Camera* used = UsedCamera();
    return used != nullptr ? used->depth : 0.0f;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* used = UsedCamera();
    if (used == nullptr || !used->isActiveAndEnabled()) return;
    const Vector2 screen = eventData.position;
    // Positions exactly on the border still count as inside.
    if (screen.x < 0 || screen.y < 0 || screen.x > used->pixelWidth() || screen.y > used->pixelHeight()) return;
    const Ray ray = used->ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f));
    const float distance = std::min(maxDistance, used->farClipPlane());

    std::array<RaycastHit, kMaxHits> buffer;
    // A collider's layer must be in both masks to be hit.
    const int count =
        Physics::RaycastNonAlloc(ray, std::span<RaycastHit>(buffer), distance, used->cullingMask & eventMask);
    // Must come before the cut below, so that the nearest hits stay: distances 9, 2 and 5 with a
    // limit of 2 leave 2 and 5. Only the first `count` slots are filled.
    std::sort(buffer.begin(), buffer.begin() + count,
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    int kept = count;
    // Zero or less sets no limit beyond the size of the buffer.
    if (maxRayIntersections > 0) kept = std::min(kept, static_cast<int>(maxRayIntersections));
    for (int i = 0; i < kept; ++i) {
        const RaycastHit& hit = buffer[static_cast<std::size_t>(i)];
        Transform* hitTransform = hit.transform();
        if (hitTransform == nullptr) continue;
        RaycastResult result;
        result.gameObject = Handle<GameObject>(hitTransform->gameObject());
        result.module = this;
        result.distance = hit.distance;
        // Continues from the entries already there: with three in the list, the first hit added
        // gets index 3.
        result.index = static_cast<float>(results.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = screen;
        results.push_back(result);
    }
}

}  // namespace tolvan::engine
