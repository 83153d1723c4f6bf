#include "render/world/Draggable3D.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraController.h"
#include "engine/input/Input.h"
#include "render/IBuildingPlacementMode.h"
#include "render/PointerInputController.h"
#include "render/RoutedTouch.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "world/views/ObjView.h"

namespace tolvan {

namespace {

constexpr float kNoPress = std::numeric_limits<float>::infinity();

bool AnyWindowHasFocus() {
    const UiManager* ui = Game::UI().Get();
    return ui != nullptr && ui->WindowsStackManager().FocussedWindow.Exists();
}

CameraBehaviourManager* CameraManager() {
    const CameraController* camera = Game::CameraController().Get();
    return camera != nullptr ? camera->cameraManager.Get() : nullptr;
}

}  // namespace

void Draggable3D::RegisterType() {
    engine::TypeRegistry::Register<Draggable3D>("Tolvan.Draggable3D").Base<BaseUi>();
}

bool Draggable3D::IsInteractionAllowed() { return Game::LockManager().IsInteractionAllowed(); }

void Draggable3D::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!IsInteractionAllowed() || AnyWindowHasFocus()) return;
    pointerDownTime = engine::Time::time();
    pointerDown = true;
    pickedThisPress = false;
}

void Draggable3D::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!IsInteractionAllowed()) return;
    if (picking) PickCancel();
    pointerDown = false;
    pointerDrag = false;
    picking = false;
    pointerDownTime = kNoPress;
    if (CameraBehaviourManager* camera = CameraManager()) camera->DisablePanning = false;
}

void Draggable3D::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    if (!IsInteractionAllowed()) return;
    if (picking) PickCancel();
    pointerDrag = true;
}

void Draggable3D::PickCancel() {
    if (engine::GameObject* bar = pickingBar.Get()) bar->SetActive(false);
    picking = false;
}

void Draggable3D::OnPickStart() {
    if (engine::GameObject* bar = pickingBar.Get()) bar->SetActive(true);
    indicatorShownAt = engine::Time::time();
}

void Draggable3D::HideIndicatorWhenDue() {
    engine::GameObject* bar = pickingBar.Get();
    if (bar != nullptr && bar->activeSelf() && engine::Time::time() - indicatorShownAt >= PickTime) bar->SetActive(false);
}

void Draggable3D::ResetState() {
    pointerDown = false;
    pointerDrag = false;
    picking = false;
    picked = false;
}

void Draggable3D::PickForMove() {
    picking = false;
    picked = true;
    pickedThisPress = true;
    RoutedTouch touch{RoutedTouch::Kind::LongPress, transform()->position()};
    const ObjView* view = GetComponentInParent<ObjView>();
    touch.objectId = view != nullptr ? view->ObjectId : -1;
    touch.objectName = gameObject()->name();
    if (PointerInputController* router = Game::PointerInputController().Get()) router->Route(std::move(touch));
    if (IBuildingPlacementMode* mode = IBuildingPlacementMode::Reach("Draggable3D")) mode->StartMoveByLongPress(*gameObject());
}

void Draggable3D::FollowFinger() {
    IBuildingPlacementMode* mode = IBuildingPlacementMode::Installed();
    if (mode == nullptr || !mode->IsPlacingOrMoving()) {
        picked = false;
        return;
    }
    const PointerInputController* router = Game::PointerInputController().Get();
    if (router != nullptr && router->IsPointerPressOverUiLayer()) return;
    const bool released = engine::Input::GetMouseButtonUp(0);
    if (!engine::Input::GetMouseButton(0) && !released) return;
    if (!IsInteractionAllowed()) return;
    CameraBehaviourManager* camera = CameraManager();
    if (released) {
        if (camera == nullptr || !camera->IsPanning()) mode->UpdatePlacementFromScreenPosition(engine::Input::mousePosition());
        return;
    }
    if (!pointerDrag) return;
    if (camera != nullptr) camera->DisablePanning = true;
    mode->UpdatePlacementFromScreenPosition(engine::Input::mousePosition());
}

void Draggable3D::Update() {
    // The indicator goes by itself once a whole hold has passed since it showed.
    HideIndicatorWhenDue();
    if (pointerDown && !pointerDrag && !picked && !pickedThisPress) {
        const float held = engine::Time::time() - pointerDownTime;
        if (!picking && held > PickStartTimeOffset) {
            picking = true;
            OnPickStart();
        }
        if (picking && held > PickTime) PickForMove();
        return;
    }
    // A picked building follows the finger while the placement mode places or moves it.
    if (picked) FollowFinger();
}

}  // namespace tolvan
