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

void PointerInputController::Update() {
    if (const CameraController* camera = Game::CameraController().Get()) {
        if (camera->IsPinching || camera->WasPinching) return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::EventSystem* events = engine::EventSystem::current();
        const std::optional<PointerHit> hit = RaycastUnderPointer();
        pointerDownOnUi = (events != nullptr && events->IsPointerOverGameObject()) ||
                          (hit && hit->object && IsOnUiLayer(*hit->object));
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

void PointerInputController::HandleRelease() {
    if (pointerDownOnUi) return;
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
