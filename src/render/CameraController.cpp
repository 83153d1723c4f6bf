/*
 * Reads the touches once per Update and hands the result to the camera behaviour manager as a zoom
 * or a pan. TouchesReachCamera decides first whether the camera may react at all; then two touches
 * lead to Pinch, and one touch pans with the current pointer event. IsPinching and WasPinching
 * carry the state from one frame to the next.
 */
#include "render/CameraController.h"

#include "core/Game.h"
#include "engine/input/Input.h"
#include "engine/app/Screen.h"
#include "engine/ui/EventSystem.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraParameters.h"
#include "render/ICameraRigContext.h"
#include "render/IPointerInputTargets.h"
#include "render/PointerInputController.h"

namespace tolvan {

void CameraController::SetCameraBehaviourManager(CameraBehaviourManager* manager) { cameraManager = manager; }

bool CameraController::IsPanning() const {
    const CameraBehaviourManager* manager = cameraManager.Get();
    return manager != nullptr && manager->IsPanning();
}

bool CameraController::TouchesReachCamera() const {
    if (!InteractionAllowed) return false;
    const IPointerInputTargets* targets = IPointerInputTargets::Installed();
    // An item being dragged owns the finger, so the camera must not move under it.
    if (targets != nullptr && targets->IsDraggingItem()) return false;
    const PointerInputController* pointer = Game::PointerInputController().Get();
    if (pointer != nullptr && pointer->IsPointerPressOverUiLayer()) return false;
    return engine::EventSystem::current() != nullptr;
}

void CameraController::Pinch(CameraBehaviourManager& manager) {
    const engine::Touch p = engine::Input::GetTouch(0);
    const engine::Touch q = engine::Input::GetTouch(1);
    // Subtracting each finger's movement gives last frame's positions, so no finger distance has
    // to be stored between frames.
    const float previous = engine::Vector2::Distance(p.position - p.deltaPosition, q.position - q.deltaPosition);
    const float current = engine::Vector2::Distance(p.position, q.position);
    // Every level pinches at the adventure screen's speed.
    const ICameraRigContext* context = ICameraRigContext::Installed();
    const std::shared_ptr<const CameraParameters> adventure =
        context != nullptr ? context->AdventureCameraParameters() : nullptr;
    const float zoomSpeed = (adventure ? *adventure : *CameraParameters::Defaults()).GeneralCamParameters.ZoomSpeed;
    const float width = static_cast<float>(engine::Screen::Width());
    if (width <= 0.0f) return;
    // Dividing by the width makes the zoom depend on the share of the screen covered. With a speed
    // and cheat factor of 1, spreading from 300 to 400 pixels gives -100 * -0.005 = 0.5 at width
    // 1920, and 1.0 at width 960.
    const float zoomDelta =
        (previous - current) * (zoomSpeed * ZoomSpeedCheatFactor * ReferenceScreenWidth / width) * ZoomPixelFactor;
    manager.ChangeZoomAndRotation(zoomDelta, 0.0f);
}

void CameraController::Update() {
    // Copied before the flag is cleared; in the other order the pan check below could not see last
    // frame's pinch.
    WasPinching = IsPinching;
    IsPinching = false;
    CameraBehaviourManager* manager = cameraManager.Get();
    if (manager == nullptr || !TouchesReachCamera()) return;
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        IsPinching = true;
        Pinch(*manager);
        return;
    }
    if (WasPinching || touches != 1) return;
    // The frame in which the finger lifts does not pan.
    if (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) return;
    PointerInputController* pointer = Game::PointerInputController().Get();
    const engine::PointerEventData* event = pointer != nullptr ? pointer->CurrentPointerEvent() : nullptr;
    if (event != nullptr && event->IsPointerMoving()) manager->PanCamera(event);
}

}  // namespace tolvan
