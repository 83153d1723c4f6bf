/*
 * Keeps one pointer record and a sorted list of what lies under it, and turns presses, holds and
 * releases into routed touches. Update fixes the order: refresh the record, stop at a pinch, note
 * a camera pan, offer a dragged item, then handle press, idle timers and release. The release step
 * depends on what earlier frames stored, namely whether the press hit the UI and whether the
 * camera panned. CurrentPointerEvent and GetComponentInHoverStack may refresh the record before
 * Update does. The idle timer and the sitting and sleeping flags are shared by the press, the
 * timers and the pause and quit handlers.
 */
#include "render/PointerInputController.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPresenter.h"
#include "render/CameraController.h"
#include "render/IInteractive.h"
#include "render/IOwnFarmerPoses.h"
#include "render/IPointerInputTargets.h"
#include "render/TVRaycaster.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

namespace {

// A root object gives its bare name; "Close" under "Window" gives "Window/Close".
std::string NameWithParent(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform()->parent();
    return parent == nullptr ? object.name() : parent->gameObject()->name() + "/" + object.name();
}

// The climb starts at the object itself and ends at the root, so a tap on a plain child of a
// clickable parent counts as handled.
bool HandlesClicks(const engine::GameObject& object) {
    for (const engine::Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject()->GetComponent<engine::IPointerClickHandler>() != nullptr) return true;
    }
    return false;
}

// The first selectable control up from `object` that also takes clicks (a button, a toggle).
bool IsClickableControl(const engine::GameObject& object) {
    for (const engine::Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        for (engine::Selectable* control : at->gameObject()->GetComponents<engine::Selectable>()) {
            // The selectable component itself must be the click handler; a separate handler beside
            // it on the same object does not count.
            if (dynamic_cast<engine::IPointerClickHandler*>(control) != nullptr) return true;
        }
    }
    return false;
}

IPointerInputTargets* Targets() { return IPointerInputTargets::Reach("PointerInputController"); }

// A level without a camera controller counts as not panning.
bool IsCameraPanning() {
    const CameraController* camera = Game::CameraController().Get();
    return camera != nullptr && camera->IsPanning();
}

// The idle marks count whole seconds; a long frame that jumps over a mark still reaches it.
bool PassedMark(float seconds, int mark) { return mark > 0 && std::floor(seconds) >= static_cast<float>(mark); }

}  // namespace

const engine::RaycastResult PointerInputController::EmptyRaycastResult{};

PointerInputController::PointerInputController() { raycastResultList.reserve(RaycastResultCapacity); }

engine::Handle<FarmerView>& PointerInputController::MyFarmerView() { return Game::Me(); }

// Answers for the latest raycast, not for the moment of the press, which is why
// UpdateMouseButtonDown stores the answer in pointerDownOnUi for the release. It turns false once
// the hit object no longer exists.
bool PointerInputController::IsPointerPressOverUiLayer() const {
    return pointerOverUi && CurrentPointerEventData.pointerPressRaycast.gameObject.Exists();
}

bool PointerInputController::IsUi(const engine::RaycastResult& result) {
    const engine::GameObject* hit = result.gameObject.Get();
    if (hit == nullptr) return false;
    // A window built in code may keep the default layer; what a canvas's raycaster finds is
    // interface all the same.
    return hit->layer() == UiLayer || hit->layer() == SecondUiLayer ||
           dynamic_cast<const engine::GraphicRaycaster*>(result.module) != nullptr;
}

bool PointerInputController::IsIgnoringEvents() {
    const IPointerInputTargets* targets = IPointerInputTargets::Installed();
    return targets != nullptr && targets->IsConsoleShown();
}

const engine::PointerEventData* PointerInputController::CurrentPointerEvent() {
    // One refresh a frame is enough, and a second would lose the movement: from x = 100 to 110 the
    // first gives a delta of 10, while the next would measure 110 - 110 = 0.
    if (updatedFrame != engine::Time::frameCount()) UpdatePointerEventData();
    return &CurrentPointerEventData;
}

IInteractive* PointerInputController::GetComponentInHoverStack() {
    // Once a frame the pointer's movement is measured; a second look in the frame only looks
    // again at what lies under it, so that the camera still sees the frame's movement.
    if (updatedFrame != engine::Time::frameCount()) UpdatePointerEventData();
    else RaycastUnderPointer();
    // A hit with no IInteractive on itself or a parent is passed over, so the search goes on to
    // whatever lies behind it.
    for (const engine::RaycastResult& result : raycastResultList) {
        const engine::GameObject* object = result.gameObject.Get();
        if (object == nullptr) continue;
        if (auto* interactive = object->GetComponentInParent<IInteractive>()) return interactive;
    }
    engine::Debug::LogWarning("Cannot find component in the hovering stack!");
    return nullptr;
}

void PointerInputController::Route(RoutedTouch touch) {
    // The notice comes first because the move below leaves `touch` without dependable contents.
    engine::UiPresenter::Notice("touch: " + touch.Describe());
    lastRoutedTouch = std::move(touch);
}

void PointerInputController::Update() {
    UpdatePointerEventData();
    if (const CameraController* camera = Game::CameraController().Get()) {
        // A pinch ends the step here: no drag offer, press, idle time or release is handled in
        // such a frame.
        if (camera->IsPinching || camera->WasPinching) {
            NotePinch();
            return;
        }
    }
    pinchNoted = false;
    // The camera may stop counting its pan in the release frame before this step sees it.
    if (engine::Input::GetMouseButtonDown(0)) pannedThisTouch = false;
    // Once set, the flag lasts until the next press, so a touch that panned for a single frame
    // still ends as a Drag and not as a tap.
    if (engine::Input::GetMouseButton(0) && IsCameraPanning()) pannedThisTouch = true;
    FollowDrag();
    // A press that hits no object ends the step; the idle timers do not advance in that frame.
    if (!UpdateMouseButtonDown()) return;
    UpdateFarmerIdleTimers();
    UpdateMouseButtonUp();
}

// Update calls this in each pinch frame, but one gesture is routed once. The flag falls in the
// first frame without a pinch, so the next gesture is noted again.
void PointerInputController::NotePinch() {
    if (pinchNoted) return;
    pinchNoted = true;
    Route(RoutedTouch{RoutedTouch::Kind::Pinch});
}

void PointerInputController::UpdatePointerEventData() {
    // Stamped before the early return, so a frame with no finger or with two also counts as
    // refreshed.
    updatedFrame = engine::Time::frameCount();
    engine::PointerEventData& pointer = CurrentPointerEventData;
    // Zeroed up front, so a frame that measures nothing reports no movement instead of repeating
    // the last one.
    pointer.delta = engine::Vector2(0.0f, 0.0f);
    // Two fingers leave the record as the last one-finger frame saw it.
    if (engine::Input::touchCount() != 1) return;
    const engine::Vector2 position = engine::Input::mousePosition();
    // The press frame gets no delta, since the finger may land far from where the last one left.
    // After a release at x = 100, a press at 600 gives 0 rather than 500, and moving on to 610
    // gives 10.
    if (engine::Input::GetMouseButtonDown(0)) {
        pointer.pressPosition = position;
    } else if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) {
        pointer.delta = position - pointer.position;
    }
    // Must follow the delta, which is measured against the previous position.
    pointer.position = position;
    RaycastUnderPointer();
}

void PointerInputController::RaycastUnderPointer() {
    // Cleared before the early returns below, so without an event system or a hit the record names
    // no object and the pointer is not over the UI.
    CurrentPointerEventData.pointerPressRaycast = EmptyRaycastResult;
    pointerOverUi = false;
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) return;
    events->RaycastAll(CurrentPointerEventData, raycastResultList);
    // Stable, so hits the comparer ranks equal keep the order the event system gave them. The
    // front element then becomes the hit that press, release and UI test go by.
    std::stable_sort(raycastResultList.begin(), raycastResultList.end(),
                     [](const engine::RaycastResult& a, const engine::RaycastResult& b) {
                         return TVRaycaster::TVRaycastComparer(a, b) < 0;
                     });
    if (raycastResultList.empty()) return;
    CurrentPointerEventData.pointerPressRaycast = raycastResultList.front();
    pointerOverUi = IsUi(raycastResultList.front());
}

// False means only that a press hit nothing. Frames without a press return true, so that Update
// goes on to the idle timers and the release.
bool PointerInputController::UpdateMouseButtonDown() {
    if (!engine::Input::GetMouseButtonDown(0)) return true;
    engine::GameObject* hit = CurrentPointerEventData.pointerPressRaycast.gameObject.Get();
    if (hit == nullptr) return false;
    // Kept until the release, because the window under the finger may have closed or another
    // opened by then.
    pointerDownOnUi = IsPointerPressOverUiLayer();
    pressedUiName = pointerDownOnUi ? NameWithParent(*hit) : std::string();
    PlayClickSoundOfPressedControl(*hit);
    ResetCharacterAnimationState();
    return true;
}

void PointerInputController::PlayClickSoundOfPressedControl(engine::GameObject& hit) {
    // Decided at the press, so the sound plays even if the finger later slides off the control.
    playClickSound = IsClickableControl(hit);
    if (!playClickSound) return;
    if (IPointerInputTargets* targets = Targets()) targets->PlayButtonClick();
}

void PointerInputController::ResetCharacterAnimationState() {
    idleTimer = 0.0f;
    IOwnFarmerPoses* poses = IOwnFarmerPoses::Installed();
    // The flags tell whether this class sent the farmer to rest, while the reported state decides
    // which pose is ended. If he has meanwhile gone into another state, or has none, only the
    // flags and the timer are reset.
    if ((isSitting || isSleeping) && poses != nullptr) {
        const std::optional<int> state = poses->State();
        if (state == IOwnFarmerPoses::Sleeping) {
            poses->HandleIdleState(IOwnFarmerPoses::Sleeping);
            poses->DeactivateSleep();
        } else if (state == IOwnFarmerPoses::Sitting) {
            poses->HandleIdleState(IOwnFarmerPoses::Sitting);
        }
    }
    isSitting = false;
    isSleeping = false;
}

void PointerInputController::UpdateFarmerIdleTimers() {
    IOwnFarmerPoses* poses = IOwnFarmerPoses::Installed();
    if (poses == nullptr) return;
    const std::optional<int> state = poses->State();
    // Without a state, or before the tutorial is completed, the timer stands still but keeps its
    // value.
    if (!state || !poses->IsTutorialCompleted()) return;
    // A countdown of 0 or less is never reached, which turns that pose off. With a mark of 60,
    // 59.9 seconds floor to 59 and wait, while 60.02 floor to 60 and pass.
    const IOwnFarmerPoses::Countdowns countdowns = poses->IdleCountdowns();
    if (*state == IOwnFarmerPoses::Idle) {
        idleTimer += engine::Time::deltaTime();
        // The flag keeps the request from being repeated in frames where the state still reads
        // Idle.
        if (!isSitting && PassedMark(idleTimer, countdowns.sit)) {
            isSitting = true;
            poses->HandleSittingState();
        }
    } else if (*state == IOwnFarmerPoses::Sitting) {
        // The timer runs on from the idle phase, so both marks count from the last reset. With sit
        // at 60 and sleep at 90, he sleeps 30 seconds after sitting down, not 90.
        idleTimer += engine::Time::deltaTime();
        if (!isSleeping && PassedMark(idleTimer, countdowns.sleep)) {
            isSleeping = true;
            poses->HandleSleepingState();
        }
    }
}

bool PointerInputController::IsReleaseLeftAlone() const {
    const IPointerInputTargets* targets = IPointerInputTargets::Installed();
    return targets != nullptr && targets->IsPlacingOrMovingBuilding();
}

void PointerInputController::UpdateMouseButtonUp() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    // The order of these checks decides the outcome. A press that began on the UI stays a Ui touch
    // even if the camera panned or the finger has since left the element.
    if (pointerDownOnUi) return Route(RoutedTouch{RoutedTouch::Kind::Ui, {}, -1, pressedUiName});
    // Two sources are asked: the flag remembers a pan the camera has already ended, and the direct
    // question catches one still going on.
    if (pannedThisTouch || IsCameraPanning()) return Route(RoutedTouch{RoutedTouch::Kind::Drag});
    if (const IPointerInputTargets* targets = IPointerInputTargets::Installed(); targets && targets->IsDraggingItem())
        return Route(RoutedTouch{RoutedTouch::Kind::DragItem});
    // Nothing is routed here, so LastRoutedTouch keeps the touch before this one.
    if (IsReleaseLeftAlone()) return;
    engine::GameObject* object = CurrentPointerEventData.pointerPressRaycast.gameObject.Get();
    if (object == nullptr) return;
    // A window that the press opened (a shop's counter opens its shop at once) now lies
    // under the finger. Its element is no place in the world to walk to or to shrug at: its
    // "world position" is a point of the screen.
    if (pointerOverUi) return;
    const engine::Vector3 point = CurrentPointerEventData.pointerPressRaycast.worldPosition;
    engine::Vector3 onMesh;
    // Only the yes or no is used: is there navigation surface within 1.5 of the tapped point?
    const bool walkable = NavMeshHelper::SampleNearestPoint(point, WalkableDistance, onMesh);
    if (object->layer() == GroundLayer) {
        // Sounds for every ground tap that gets this far, walkable or not.
        if (IPointerInputTargets* targets = Targets()) targets->PlayGroundTap();
        // The walk gets the tapped point itself, not the sampled one.
        if (walkable) {
            RouteObject(RoutedTouch::Kind::Ground, *object, point);
            if (OnTerrainClick) OnTerrainClick(point, object);
            return;
        }
    } else if (HandlesClicks(*object)) {
        // The event system delivers this click to the object.
        return RouteObject(RoutedTouch::Kind::Object, *object, point);
    }
    // Two cases end here: ground with no walkable surface close enough, and an object with no
    // click handler on itself or above it.
    RouteObject(RoutedTouch::Kind::Nothing, *object, point);
    if (OnVoidClick) OnVoidClick(point);
}

void PointerInputController::RouteObject(RoutedTouch::Kind kind, engine::GameObject& object,
                                         const engine::Vector3& at) {
    RoutedTouch touch{kind, at};
    const IPointerInputTargets* targets = IPointerInputTargets::Installed();
    // The id comes from the installed targets; without them it is -1 and the description falls
    // back to the name.
    touch.objectId = targets != nullptr ? targets->ObjectIdOf(object) : -1;
    touch.objectName = object.name();
    Route(std::move(touch));
}

void PointerInputController::FollowDrag() {
    IPointerInputTargets* targets = IPointerInputTargets::Installed();
    if (targets == nullptr) return;
    // DragOverNothing is called in every such frame, not just once when a drag ends, so its
    // implementation has to bear repeated calls.
    if (!targets->IsDraggingItem() || !engine::Input::GetMouseButton(0)) {
        targets->DragOverNothing();
        return;
    }
    targets->DragOver(DragTargetUnderPointer());
}

engine::GameObject* PointerInputController::DragTargetUnderPointer() const {
    engine::GameObject* top = CurrentPointerEventData.pointerPressRaycast.gameObject.Get();
    if (pointerOverUi) return top;
    // Returns the object that was hit, not the parent that carries the IInteractive. When no hit
    // has one, the topmost hit is returned, which may be null.
    for (const engine::RaycastResult& result : raycastResultList) {
        engine::GameObject* object = result.gameObject.Get();
        if (object != nullptr && object->GetComponentInParent<IInteractive>() != nullptr) return object;
    }
    return top;
}

void PointerInputController::PutFarmerToSleep() {
    IOwnFarmerPoses* poses = IOwnFarmerPoses::Installed();
    // An empty state differs from Sleeping and would pass this test; both callers rule it out
    // beforehand.
    if (poses == nullptr || poses->State() == IOwnFarmerPoses::Sleeping) return;
    // Marks the sleep as started from here, so the next press or a resume wakes him through
    // ResetCharacterAnimationState.
    isSleeping = true;
    poses->HandleSleepingState();
}

void PointerInputController::OnApplicationPause(bool paused) {
    const IOwnFarmerPoses* poses = IOwnFarmerPoses::Installed();
    if (poses == nullptr || !poses->State()) return;
    if (paused) {
        engine::Debug::Log("Game has entered background/paused state");
        PutFarmerToSleep();
    } else {
        engine::Debug::Log("Gameplay has resumed");
        // Also sets the idle timer to zero, so the counting starts afresh after a pause.
        ResetCharacterAnimationState();
    }
}

void PointerInputController::OnApplicationQuit() {
    const IOwnFarmerPoses* poses = IOwnFarmerPoses::Installed();
    if (poses == nullptr || !poses->State()) return;
    engine::Debug::Log("Player has quit the game!");
    PutFarmerToSleep();
}

}  // namespace tolvan
