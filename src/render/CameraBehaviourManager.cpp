/*
 * Takes camera requests and passes them to the single current behaviour. Requests that need a
 * certain mode go through TrySwitchCameraMode first, which refuses while a behaviour of another
 * mode is not interruptible; such requests are then dropped, not queued. Init must come first, as
 * it creates the starting behaviour and the shared values. Those values are static, so zoom and
 * yaw outlast a manager, and the behaviours read and write them through a raw pointer.
 */
#include "render/CameraBehaviourManager.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "render/ApproachTargetCameraBehaviour.h"
#include "render/DirectorCameraBehaviour.h"
#include "render/GroundPlane.h"
#include "render/ICameraRigContext.h"
#include "render/PanningCameraBehaviour.h"
#include "render/StickToPlayerCameraBehaviour.h"

namespace tolvan {

// Can be called again: the old behaviour is destroyed and panning starts afresh. The new behaviour
// has to be in currentBehaviour before ResetCameraParameters, which is what initialises it.
void CameraBehaviourManager::Init(const CameraBundle& cameraBundle) {
    BlockUserInput = false;
    DisablePanning = false;
    cameras = cameraBundle;
    if (BaseCameraBehaviour* old = currentBehaviour.Get()) engine::Object::DestroyImmediate(old);
    currentBehaviour = gameObject()->AddComponent<PanningCameraBehaviour>();
    ResetCameraParameters();
}

void CameraBehaviourManager::ResetCameraParameters() {
    const ICameraRigContext* context = ICameraRigContext::Installed();
    defaultCameraParameters = context != nullptr ? context->SceneCameraParameters() : nullptr;
    if (!defaultCameraParameters) defaultCameraParameters = CameraParameters::Defaults();
    // Made only when there are none yet, so a later level keeps the player's zoom and yaw instead
    // of taking the new scene's starting values. The behaviours hold a raw pointer to this object,
    // so it must stay alive as long as they use it.
    if (!runtimeCameraValues)
        runtimeCameraValues =
            std::make_unique<RuntimeCameraValues>(RuntimeCameraValues::From(defaultCameraParameters->GeneralCamParameters));
    // The running behaviour is initialised again so that it drops the previous parameters.
    if (BaseCameraBehaviour* behaviour = currentBehaviour.Get())
        behaviour->Init(defaultCameraParameters, runtimeCameraValues.get(), cameras);
    cameras.SetOrthographicSize(runtimeCameraValues->OrthoSize);
    cameras.SetFieldOfView(runtimeCameraValues->Fov);
    SetProjectionMode(runtimeCameraValues->ProjectionMode);
    SetClippingPlanes(*runtimeCameraValues);
}

const CameraParameters& CameraBehaviourManager::Parameters() const {
    return defaultCameraParameters ? *defaultCameraParameters : *CameraParameters::Defaults();
}

// Records the mode in the shared values as well as on the rig, so a later ResetCameraParameters
// applies the same mode again. The clipping planes are not changed here.
void CameraBehaviourManager::SetProjectionMode(CameraProjectionMode mode) {
    if (runtimeCameraValues) runtimeCameraValues->ProjectionMode = mode;
    cameras.SetProjectionMode(mode);
}

void CameraBehaviourManager::SetClippingPlanes(const RuntimeCameraValues& values) {
    if (values.IsOrthographic()) cameras.SetClippingPlanes(values.OrthoNearClipPlane, values.OrthoFarClipPlane);
    else cameras.SetClippingPlanes(values.PerspNearClipPlane, values.PerspFarClipPlane);
}

::tolvan::CameraMode CameraBehaviourManager::CurrentMode() const {
    const BaseCameraBehaviour* behaviour = currentBehaviour.Get();
    return behaviour != nullptr ? behaviour->CameraMode() : ::tolvan::CameraMode::Panning;
}

bool CameraBehaviourManager::TrySwitchCameraMode(::tolvan::CameraMode mode) {
    BaseCameraBehaviour* ignored = nullptr;
    return TrySwitchCameraMode(mode, ignored);
}

// Modes without a case of their own get panning. The component returned has no parameters yet, so
// the caller must call Init on it.
BaseCameraBehaviour* CameraBehaviourManager::AddBehaviour(::tolvan::CameraMode mode) {
    engine::GameObject* object = gameObject();
    switch (mode) {
        case ::tolvan::CameraMode::StickToPlayer: return object->AddComponent<StickToPlayerCameraBehaviour>();
        case ::tolvan::CameraMode::ApproachTarget: return object->AddComponent<ApproachTargetCameraBehaviour>();
        case ::tolvan::CameraMode::Director: return object->AddComponent<DirectorCameraBehaviour>();
        default: return object->AddComponent<PanningCameraBehaviour>();
    }
}

// On refusal newMode is still set, to the current behaviour of the other mode, so callers must go
// by the return value. A successful switch destroys the old behaviour, and raw pointers to it
// become invalid.
bool CameraBehaviourManager::TrySwitchCameraMode(::tolvan::CameraMode mode, BaseCameraBehaviour*& newMode) {
    BaseCameraBehaviour* current = currentBehaviour.Get();
    // Tested before interruptibility, so asking for the running mode succeeds even when it cannot
    // be interrupted. A new approach can therefore redirect a running one, and the behaviour keeps
    // its state.
    if (current != nullptr && current->CameraMode() == mode) {
        newMode = current;
        return true;
    }
    if (current != nullptr && !current->IsInterruptible()) {
        newMode = current;
        return false;
    }
    // The old behaviour must do no further work, not even for the rest of this frame.
    if (current != nullptr) engine::Object::DestroyImmediate(current);
    BaseCameraBehaviour* added = AddBehaviour(mode);
    added->Init(defaultCameraParameters, runtimeCameraValues.get(), cameras);
    currentBehaviour = added;
    newMode = added;
    return true;
}

void CameraBehaviourManager::PanCamera(const engine::PointerEventData* pointerEvent) {
    if (DisablePanning || BlockUserInput || pointerEvent == nullptr) return;
    const engine::EventSystem* events = engine::EventSystem::current();
    const float threshold = events != nullptr ? static_cast<float>(events->pixelDragThreshold) : 0.0f;
    // Measures the whole way from the press, not the last step, so a shaky tap does not pan. With
    // a threshold of 10, a press at (100, 100) and a pointer at (106, 108), the distance is
    // exactly 10 and the drag counts.
    if (engine::Vector2::Distance(pointerEvent->pressPosition, pointerEvent->position) < threshold) return;
    PanCamera(GetWorldSpaceDelta(pointerEvent));
}

void CameraBehaviourManager::PanCamera(engine::Vector2 delta) {
    if (DisablePanning || BlockUserInput) return;
    const BaseCameraBehaviour* current = currentBehaviour.Get();
    // A drag takes the camera away from following or from an interruptible approach. If the
    // current behaviour cannot be interrupted it stays, the cast below gives null and the delta is
    // dropped.
    if (current != nullptr && current->IsInterruptible()) TrySwitchCameraMode(::tolvan::CameraMode::Panning);
    if (auto* panning = dynamic_cast<PanningCameraBehaviour*>(currentBehaviour.Get())) panning->AddDelta(delta);
}

// Projects the pointer's present and previous screen positions onto the ground and subtracts them,
// so the pan matches the ground under the pointer at any zoom or tilt. If either position has no
// ground point the result is zero.
engine::Vector2 CameraBehaviourManager::GetWorldSpaceDelta(const engine::PointerEventData* pointerEvent) const {
    const engine::Camera* main = cameras.MainCamera();
    if (pointerEvent == nullptr || main == nullptr) return engine::Vector2::zero;
    const std::optional<engine::Vector2> now = GroundPlane::ScreenPosToZeroLevelPos(main, pointerEvent->position);
    const std::optional<engine::Vector2> before =
        GroundPlane::ScreenPosToZeroLevelPos(main, pointerEvent->position - pointerEvent->delta);
    if (!now || !before) return engine::Vector2::zero;
    return *now - *before;
}

bool CameraBehaviourManager::GetCameraHit(engine::RaycastHit& hit) const {
    const engine::Camera* main = cameras.MainCamera();
    if (main == nullptr) return false;
    // The last argument is a layer mask, not a layer number: 1 << 9 sets only the ground layer's
    // bit.
    return engine::Physics::Raycast(main->position(), main->forward(), hit, engine::Mathf::Infinity, 1 << GroundLayer);
}

void CameraBehaviourManager::StopPanning() {
    if (auto* panning = dynamic_cast<PanningCameraBehaviour*>(currentBehaviour.Get())) panning->StopPanning();
}

// True only during a user's drag; being in panning mode is not enough.
bool CameraBehaviourManager::IsPanning() const {
    const auto* panning = dynamic_cast<const PanningCameraBehaviour*>(currentBehaviour.Get());
    return panning != nullptr && panning->IsUserDragging;
}

bool CameraBehaviourManager::IsMoving() const {
    const BaseCameraBehaviour* behaviour = currentBehaviour.Get();
    return behaviour != nullptr && behaviour->IsMoving();
}

bool CameraBehaviourManager::IsApproaching() const {
    const auto* approach = dynamic_cast<const ApproachTargetCameraBehaviour*>(currentBehaviour.Get());
    return approach != nullptr && approach->IsApproaching();
}

// Returns null when the mode is refused. If a director shot is already running, the same behaviour
// is given the new parameters and the new focus.
DirectorCameraBehaviour* CameraBehaviourManager::TryEnterDirectorCameraMode(
    engine::GameObject* otherObject, bool /*blurMainCam*/, const std::vector<std::type_index>& uiHideExcludes,
    engine::Component* bubbleUiToExclude, std::optional<DirectorModeCameraParameters> customParas) {
    BaseCameraBehaviour* behaviour = nullptr;
    if (!TrySwitchCameraMode(::tolvan::CameraMode::Director, behaviour)) return nullptr;
    auto* director = dynamic_cast<DirectorCameraBehaviour*>(behaviour);
    if (director == nullptr) return nullptr;
    director->SetCustomParas(std::move(customParas));
    director->StartFocus(otherObject, uiHideExcludes, bubbleUiToExclude);
    return director;
}

void CameraBehaviourManager::LeaveDirectorCameraMode() {
    if (auto* director = dynamic_cast<DirectorCameraBehaviour*>(currentBehaviour.Get())) director->LeaveMode();
}

// Blocked input or a behaviour that forbids zooming drops the rotation too. The behaviour is told
// after the new level is stored, and gets the clamped level but the delta as requested: 0.95 plus
// 0.1 reports level 1 and delta 0.1.
void CameraBehaviourManager::ChangeZoomAndRotation(float zoomDelta, float rotationDelta) {
    BaseCameraBehaviour* behaviour = currentBehaviour.Get();
    if (BlockUserInput || behaviour == nullptr || !behaviour->AllowsZooming() || !runtimeCameraValues) return;
    RuntimeCameraValues& values = *runtimeCameraValues;
    values.ZoomLevel01 = std::clamp(values.ZoomLevel01 + zoomDelta, 0.0f, 1.0f);
    behaviour->OnZoomLevelChanged(values.ZoomLevel01, zoomDelta);
    const GeneralCameraParameters& general = Parameters().GeneralCamParameters;
    // Zooming in shrinks the view linearly. With sizes of 12 fully out and 4 fully in, zoom 0.25
    // gives 12 - 0.25 * 8 = 10.
    values.OrthoSize = general.OrthoSizeZoomOutMax -
                       values.ZoomLevel01 * (general.OrthoSizeZoomOutMax - general.OrthoSizeZoomInMax);
    // The pitch function counts zoom the other way round, so it is given 1 - ZoomLevel01.
    values.OrthoPitch = values.IsOrthographic() ? general.CalculatePitchFromRelativeZoomLevel(1.0f - values.ZoomLevel01)
                                                : values.PerspPitch;
    values.Yaw += rotationDelta;
}

void CameraBehaviourManager::ResetZoomlevel() {
    if (runtimeCameraValues) runtimeCameraValues->ZoomLevel01 = Parameters().GeneralCamParameters.PerspCamZoomDefault01;
}

void CameraBehaviourManager::FocusOnPlayer() {
    if (BaseCameraBehaviour* behaviour = currentBehaviour.Get()) behaviour->FocusOnPlayer();
}

engine::Vector3 CameraBehaviourManager::GetCurrentFocusPosition() const {
    BaseCameraBehaviour* behaviour = currentBehaviour.Get();
    return behaviour != nullptr ? behaviour->GetCurrentFocusPosition() : engine::Vector3::zero;
}

// Jumps there without a glide and leaves the camera in panning mode, which ends any following or
// approach. Unlike ApproachPosition it does not look at BlockUserInput.
void CameraBehaviourManager::FocusOnPosition(const engine::Vector3& targetPosition) {
    BaseCameraBehaviour* behaviour = nullptr;
    if (!TrySwitchCameraMode(::tolvan::CameraMode::Panning, behaviour)) return;
    if (behaviour != nullptr) behaviour->FocusOnPosition(targetPosition);
}

void CameraBehaviourManager::ApproachPosition(const engine::Vector3& targetPosition, bool isInterruptible) {
    // The time grows with the distance: 20 units take 20 * 0.07 = 1.4 seconds. The focus is read
    // here, before the switch in the other overload can destroy the behaviour that supplies it.
    const float duration = ApproachSecondsPerUnit * engine::Vector3::Distance(targetPosition, GetCurrentFocusPosition());
    ApproachPosition(targetPosition, GetCurrentZoomLevel(), duration, isInterruptible);
}

void CameraBehaviourManager::ApproachPosition(const engine::Vector3& targetPosition, float targetCamZoomLevel,
                                              float moveDuration, bool isInterruptible) {
    // Holds back approaches asked for by code as well as those caused by input.
    if (BlockUserInput) return;
    BaseCameraBehaviour* behaviour = nullptr;
    if (!TrySwitchCameraMode(::tolvan::CameraMode::ApproachTarget, behaviour)) return;
    if (auto* approach = dynamic_cast<ApproachTargetCameraBehaviour*>(behaviour))
        approach->ApproachTarget(targetPosition, targetCamZoomLevel, moveDuration, isInterruptible);
}

// Gives 0, the farthest zoom, while no shared values exist.
float CameraBehaviourManager::GetCurrentZoomLevel() const {
    return runtimeCameraValues ? runtimeCameraValues->ZoomLevel01 : 0.0f;
}

float CameraBehaviourManager::GetOrthographicSize() const {
    return runtimeCameraValues ? runtimeCameraValues->OrthoSize : 0.0f;
}

}  // namespace tolvan
