/*
 * Turns a pointer position into a ray from the raycaster's camera and appends one result per
 * collider hit to the event system's list. The buffers are reused between calls, so what the
 * caller keeps are the copies in its list. The comparer then ranks results from this and other
 * raycasters, going from step to step until one of them tells the two apart.
 */
#include "render/TVRaycaster.h"

#include <algorithm>
#include <span>

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan {

namespace {

// Higher first, as the comparer's steps order them; 0 when equal.
template <typename T>
int HigherFirst(T lhs, T rhs) {
    // Compared rather than subtracted, so large integers of opposite sign can't overflow: 5
    // against 3 gives -1, 3 against 5 gives 1.
    if (lhs == rhs) return 0;
    return lhs > rhs ? -1 : 1;
}

int ByRaycaster(const engine::BaseRaycaster& lhs, const engine::BaseRaycaster& rhs) {
    // Camera depth counts only when both raycasters have a camera; otherwise the sort priority is
    // the first to decide.
    if (lhs.eventCamera() != nullptr && rhs.eventCamera() != nullptr) {
        if (const int byDepth = HigherFirst(lhs.eventCameraDepth(), rhs.eventCameraDepth())) return byDepth;
    }
    if (const int bySort = HigherFirst(lhs.sortOrderPriority(), rhs.sortOrderPriority())) return bySort;
    return HigherFirst(lhs.renderOrderPriority(), rhs.renderOrderPriority());
}

}  // namespace

void TVRaycaster::RegisterType() {
    engine::TypeRegistry::Register<TVRaycaster>("Tolvan.TVRaycaster")
.Base<engine::PhysicsRaycaster>();
}

void TVRaycaster::Raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& resultList) {
    // The cast gives null both for no camera and for one of another type, and then the list is
    // left untouched.
    auto* camera = dynamic_cast<engine::Camera*>(eventCamera());
    if (camera == nullptr || !camera->isActiveAndEnabled()) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(eventData.position.x, eventData.position.y, 0.0f));
    // With a maxDistance of 1000 and a far plane of 300 the ray ends at 300, so nothing beyond the
    // camera's view is hit.
    const float length = std::min(maxDistance, camera->farClipPlane());
    // A collider's layer must be in both masks: 0110 and 0011 leave only 0010. Entries from count
    // onwards still hold hits of earlier calls and must not be read.
    const int count = engine::Physics::RaycastNonAlloc(ray, std::span<engine::RaycastHit>(hits), length,
                                                       camera->cullingMask & eventMask);
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<std::size_t>(i)];
        engine::Transform* hitTransform = hit.transform();
        if (hitTransform == nullptr) continue;
        engine::RaycastResult& result = results[static_cast<std::size_t>(i)];
        // The buffer entry still holds an earlier hit, and sorting layer, order and depth aren't
        // set below though the comparer reads them.
        result.Clear();
        result.gameObject = engine::Handle<engine::GameObject>(hitTransform->gameObject());
        result.module = this;
        result.distance = hit.distance;
        // The list's length before appending, so numbering continues after other raycasters'
        // results and skipped hits leave no gap: with 3 results present, the next gets 3.
        result.index = static_cast<float>(resultList.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = eventData.position;
        resultList.push_back(result);
    }
}

int TVRaycaster::TVRaycastComparer(const engine::RaycastResult& lhs, const engine::RaycastResult& rhs) {
    // Two hits of one raycaster tie on all its priorities, so they go straight to the per-result
    // steps.
    if (lhs.module != rhs.module && lhs.module != nullptr && rhs.module != nullptr) {
        if (const int byRaycaster = ByRaycaster(*lhs.module, *rhs.module)) return byRaycaster;
    }
    if (const int byLayer = HigherFirst(lhs.sortingLayer, rhs.sortingLayer)) return byLayer;
    if (const int byOrder = HigherFirst(lhs.sortingOrder, rhs.sortingOrder)) return byOrder;
    if (const int byDepth = HigherFirst(lhs.depth, rhs.depth)) return byDepth;
    // From here the smaller value comes first, unlike the steps above.
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance ? -1 : 1;
    if (lhs.index != rhs.index) return lhs.index < rhs.index ? -1 : 1;
    return 0;
}

}  // namespace tolvan
