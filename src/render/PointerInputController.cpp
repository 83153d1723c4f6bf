#include "render/PointerInputController.h"

#include <array>

#include "core/Game.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "render/CameraController.h"
#include "render/IPointerInputTargets.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

namespace {

constexpr std::size_t kMaxHits = 10;

bool HandlesClicks(engine::GameObject* object) {
    for (engine::Transform* at = object->transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject()->GetComponent<engine::IPointerClickHandler>() != nullptr) return true;
    }
    return false;
}

IPointerInputTargets* Targets() { return IPointerInputTargets::Reach("PointerInputController"); }

}  // namespace

engine::Camera* PointerInputController::WorldCamera() {
    if (const IPointerInputTargets* targets = Targets()) {
        if (engine::Camera* main = targets->LevelCamera()) return main;
    }
    return engine::Camera::main();
}

bool PointerInputController::IsOnUiLayer(const engine::GameObject& object) {
    return object.layer() == UiLayer || object.layer() == SecondUiLayer;
}

std::optional<PointerInputController::PointerHit> PointerInputController::RaycastUnderPointer() {
    engine::Camera* camera = WorldCamera();
    if (camera == nullptr) return std::nullopt;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(pointer.x, pointer.y, 0.0f));
    std::array<engine::RaycastHit, kMaxHits> hits;
    const int count = engine::Physics::RaycastNonAlloc(ray, hits, camera->farClipPlane(), camera->cullingMask);
    const engine::RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!hits[i].collider) continue;
        if (nearest == nullptr || hits[i].distance < nearest->distance) nearest = &hits[i];
    }
    if (nearest == nullptr) return std::nullopt;
    return PointerHit{nearest->collider->gameObject(), nearest->point};
}

const engine::PointerEventData* PointerInputController::CurrentPointerEvent() const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr || engine::Input::touchCount() == 0) return nullptr;
    return events->GetPointerEventData(engine::Input::GetTouch(0).fingerId);
}

void PointerInputController::Update() {
    if (const CameraController* camera = Game::CameraController().Get()) {
        if (camera->IsPinching || camera->WasPinching) return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::EventSystem* events = engine::EventSystem::current();
        const std::optional<PointerHit> hit = RaycastUnderPointer();
        pointerDownOnUi = (events != nullptr && events->IsPointerOverGameObject()) ||
                          (hit && hit->object && IsOnUiLayer(*hit->object));
        pressPosition = engine::Input::mousePosition();
    }
    if (engine::Input::GetMouseButtonUp(0)) HandleRelease();
    FollowDrag();
}

void PointerInputController::FollowDrag() {
    IPointerInputTargets* targets = Targets();
    if (targets == nullptr) return;
    if (!targets->IsDraggingItem() || !engine::Input::GetMouseButton(0)) {
        targets->DragOverNothing();
        return;
    }
    const std::optional<PointerHit> hit = RaycastUnderPointer();
    targets->DragOver(hit ? hit->object.Get() : nullptr);
}

bool PointerInputController::WasDrag() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    const float threshold = events != nullptr ? static_cast<float>(events->pixelDragThreshold) : 0.0f;
    return engine::Vector2::Distance(pressPosition, engine::Input::mousePosition()) >= threshold && threshold > 0.0f;
}

void PointerInputController::HandleRelease() {
    // A finger that dragged the camera lets go; it tapped nothing.
    if (pointerDownOnUi || WasDrag()) return;
    const std::optional<PointerHit> hit = RaycastUnderPointer();
    if (!hit || !hit->object) return;
    engine::GameObject* object = hit->object.Get();
    engine::Vector3 onMesh;
    const bool walkable = NavMeshHelper::SampleNearestPoint(hit->point, WalkableDistance, onMesh);
    if (object->layer() == GroundLayer) {
        if (IPointerInputTargets* targets = Targets()) targets->PlayGroundTap();
        // The walk gets the tapped point itself, not the sampled one.
        if (walkable) {
            if (OnTerrainClick) OnTerrainClick(hit->point, object);
            return;
        }
    } else if (HandlesClicks(object)) {
        return;
    }
    if (OnVoidClick) OnVoidClick(hit->point);
}

}  // namespace tolvan
