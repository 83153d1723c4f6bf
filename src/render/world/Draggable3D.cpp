/*
 * Turns pointer events into flags and lets Update do the timing: a still press becomes a hold,
 * then a pick, and after that FollowFinger moves the placement preview. The event handlers move
 * nothing themselves; the finger's position is polled from Input. The picked flag outlives the
 * press, so a later press can go on dragging the same building until the placement mode ends. One
 * hold arrow and one pending hide are shared by all instances.
 */
#include "render/world/Draggable3D.h"

#include <memory>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/camera/Camera.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraController.h"
#include "engine/input/Input.h"
#include "render/IBuildingPlacementMode.h"
#include "render/PointerInputController.h"
#include "render/RoutedTouch.h"
#include "ui/kernel/DelayedActions.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/ObjView.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

namespace {

// With no press, the held time works out as minus infinity, which passes no threshold.
constexpr float kNoPress = std::numeric_limits<float>::infinity();
// How far above the interaction point the hold arrow shows, in world units.
constexpr float HoldArrowRise = 1.0f;

// Without a UI manager this is false, so presses are accepted.
bool AnyWindowHasFocus() {
    const UiManager* ui = Game::UI().Get();
    return ui != nullptr && ui->WindowsStackManager().FocussedWindow.Exists();
}

// The one hold arrow's hiding still to come.
std::shared_ptr<TimeDelayedAction>& PendingHoldArrowHide() {
    // A function-local static gives every building the same slot, which lets a new hold find and
    // cancel the hide an earlier one scheduled.
    static std::shared_ptr<TimeDelayedAction> pending;
    return pending;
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
    // A press refused here leaves pointerDown false, so no hold can grow out of it.
    if (!IsInteractionAllowed() || AnyWindowHasFocus()) return;
    pointerDownTime = engine::Time::time();
    pointerDown = true;
    // Cleared on a new press rather than on release, which re-arms picking for this press.
    pickedThisPress = false;
}

// Ends the press but leaves picked alone: the building stays picked between touches while the
// placement mode runs.
void Draggable3D::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!IsInteractionAllowed()) return;
    if (picking) PickCancel();
    pointerDown = false;
    pointerDrag = false;
    picking = false;
    pointerDownTime = kNoPress;
    // Gives back the panning that FollowFinger switched off during the drag.
    if (CameraBehaviourManager* camera = CameraManager()) camera->DisablePanning = false;
}

void Draggable3D::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    if (!IsInteractionAllowed()) return;
    // Dragging before the pick drops the hold, and pointerDrag then keeps Update from starting
    // another one during this press.
    if (picking) PickCancel();
    pointerDrag = true;
}

// Hides the indicator right away. A delayed hide may still be pending; it will merely deactivate
// the same arrow again, or be removed when the next hold shows it.
void Draggable3D::PickCancel() {
    if (engine::GameObject* bar = pickingBar.Get()) bar->SetActive(false);
    picking = false;
}

void Draggable3D::OnPickStart() {
    indicatorShownAt = engine::Time::time();
    // With a hold arrow, its delayed action does the hiding. Otherwise the linked bar is used, and
    // HideIndicatorWhenDue times it from indicatorShownAt.
    if (ShowHoldArrow()) return;
    if (engine::GameObject* bar = pickingBar.Get()) bar->SetActive(true);
}

bool Draggable3D::ShowHoldArrow() {
    UiManager* ui = Game::UI().Get();
    engine::Transform* arrow = ui != nullptr ? ui->Catalogue().BuildingsPressAndHoldArrowUi.Instance().Get() : nullptr;
    if (arrow == nullptr) return false;
    // Stored so that PickCancel can hide the arrow through the same handle as a linked bar.
    pickingBar = arrow->gameObject();
    arrow->gameObject()->SetActive(true);
    const auto* rect = dynamic_cast<engine::RectTransform*>(arrow);
    const auto* parent = rect != nullptr ? dynamic_cast<const engine::RectTransform*>(arrow->parent()) : nullptr;
    const engine::Camera* camera = engine::Camera::main();
    // If the arrow has no rect parent or there is no main camera, it still shows, but stays at its
    // previous position.
    if (parent != nullptr && camera != nullptr) {
        const auto* view = GetComponentInParent<SpawnableObjectView>();
        const engine::Vector3 point =
            view != nullptr ? view->InteractionPosition(Game::Me().Get()) : transform()->position();
        const engine::Vector2 local =
            UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(*camera, *parent, point, HoldArrowRise);
        arrow->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
    }
    if (engine::Animator* animator = arrow->GetComponent<engine::Animator>()) animator->SetTrigger(AnimHashes::Start);
    // The arrow is the window manager's: its hiding must not depend on this building lasting,
    // and a new hold, on any building, is not cut short by the last one's.
    showsHoldArrow = true;
    std::shared_ptr<TimeDelayedAction>& pending = PendingHoldArrowHide();
    // Say one hold's hide is due at 10.75 and another hold shows the arrow at 10.5: without this
    // removal it would vanish after 0.25 s instead of lasting until 11.15.
    if (pending) ui->RemoveTimeDelayedAction(pending);
    // The action captures a handle rather than a raw pointer, so it can check that the arrow still
    // exists when it fires.
    const engine::Handle<engine::GameObject> shown(arrow->gameObject());
    pending = ui->AddTimeDelayedAction(
        [shown] {
            if (engine::GameObject* indicator = shown.Get()) indicator->SetActive(false);
        },
        PickTime, true);
    return true;
}

void Draggable3D::HideIndicatorWhenDue() {
    // The window manager's arrow hides by its delayed action; it may be another hold's now.
    if (showsHoldArrow) return;
    engine::GameObject* bar = pickingBar.Get();
    if (bar != nullptr && bar->activeSelf() && engine::Time::time() - indicatorShownAt >= PickTime) bar->SetActive(false);
}

void Draggable3D::ResetState() {
    pointerDown = false;
    pointerDrag = false;
    picking = false;
    picked = false;
}

// Marks the pick before telling the router and the placement mode. If no move results,
// FollowFinger clears picked on a later Update, and pickedThisPress stops the same press from
// picking again.
void Draggable3D::PickForMove() {
    picking = false;
    picked = true;
    pickedThisPress = true;
    RoutedTouch touch{RoutedTouch::Kind::LongPress, transform()->position()};
    const ObjView* view = GetComponentInParent<ObjView>();
    // An object with no ObjView on it or above it is reported with id -1.
    touch.objectId = view != nullptr ? view->ObjectId : -1;
    touch.objectName = gameObject()->name();
    if (PointerInputController* router = Game::PointerInputController().Get()) router->Route(std::move(touch));
    if (IBuildingPlacementMode* mode = IBuildingPlacementMode::Reach("Draggable3D")) mode->StartMoveByLongPress(*gameObject());
}

void Draggable3D::FollowFinger() {
    // The end of placing or moving is noticed here by polling, and it drops the pick.
    IBuildingPlacementMode* mode = IBuildingPlacementMode::Installed();
    if (mode == nullptr || !mode->IsPlacingOrMoving()) {
        picked = false;
        return;
    }
    const PointerInputController* router = Game::PointerInputController().Get();
    if (router != nullptr && router->IsPointerPressOverUiLayer()) return;
    const bool released = engine::Input::GetMouseButtonUp(0);
    // On the frame of the release the button no longer counts as held, so the released flag lets
    // that last frame through.
    if (!engine::Input::GetMouseButton(0) && !released) return;
    if (!IsInteractionAllowed()) return;
    CameraBehaviourManager* camera = CameraManager();
    // Handled before the pointerDrag test because OnPointerUp clears that flag. The preview
    // therefore also jumps to the finger after a tap without a drag, unless the camera is panning.
    if (released) {
        if (camera == nullptr || !camera->IsPanning()) mode->UpdatePlacementFromScreenPosition(engine::Input::mousePosition());
        return;
    }
    if (!pointerDrag) return;
    // Otherwise the same finger would pan the map while it moves the building.
    if (camera != nullptr) camera->DisablePanning = true;
    mode->UpdatePlacementFromScreenPosition(engine::Input::mousePosition());
}

void Draggable3D::Update() {
    // The indicator goes by itself once a whole hold has passed since it showed.
    HideIndicatorWhenDue();
    // For a press at 10.0 the indicator shows on the first Update after 10.1 and the pick comes on
    // the first one after 10.65.
    if (pointerDown && !pointerDrag && !picked && !pickedThisPress) {
        const float held = engine::Time::time() - pointerDownTime;
        if (!picking && held > PickStartTimeOffset) {
            picking = true;
            OnPickStart();
        }
        // Not an else branch: if a slow frame makes the first check at 0.7 s held, the hold starts
        // and picks in one Update.
        if (picking && held > PickTime) PickForMove();
        return;
    }
    // A picked building follows the finger while the placement mode places or moves it.
    if (picked) FollowFinger();
}

}  // namespace tolvan
