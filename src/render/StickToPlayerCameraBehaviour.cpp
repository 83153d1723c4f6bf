/*
 * Keeps the camera on the own farmer in two phases. Init records where the camera starts,
 * LateUpdate blends from there to the farmer over initRefocusDuration, and then
 * initialCharacterFocusEstablished switches to following him exactly. Init has to run first, as it
 * supplies the cameras and live values the rest reads.
 */
#include "render/StickToPlayerCameraBehaviour.h"

#include <algorithm>

#include "core/events/EventBus.h"
#include "core/events/TolvanEvent.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/time/Time.h"
#include "render/ICameraRigContext.h"

namespace tolvan {

namespace {
// Blend share that counts as arrived, so the lock does not hang on reaching exactly 1.
constexpr float kLockedFraction = 0.9999f;
}  // namespace

void StickToPlayerCameraBehaviour::Init(std::shared_ptr<const CameraParameters> paras_,
                                        RuntimeCameraValues* runtimeValues, const CameraBundle& cameras_) {
    BaseCameraBehaviour::Init(std::move(paras_), runtimeValues, cameras_);
    (void)runningTweenId;
    // The point the camera looks at, not its position, is what LateUpdate blends towards the
    // farmer.
    initialCameraFocusPoint = cameras.Position() + Forward() * OrientationPointDistanceAtCurrentZoom();
    initialCameraRotation = cameras.Rotation();
    initialCameraSize = cameras.GetMainCameraSize();
}

void StickToPlayerCameraBehaviour::FocusOnPlayer() {
    engine::Debug::LogError("FocusOnPlayer() not implemented for StickToPlayerCameraBehaviour");
}

void StickToPlayerCameraBehaviour::FocusOnPosition(const engine::Vector3&) {
    engine::Debug::LogError("FocusOnPosition() not implemented for StickToPlayerCameraBehaviour");
}

engine::Vector3 StickToPlayerCameraBehaviour::GetCurrentFocusPosition() {
    engine::Debug::LogError("GetCurrentFocusPosition() not implemented for StickToPlayerCameraBehaviour");
    // Callers get the world origin, not a real focus point.
    return engine::Vector3::zero;
}

bool StickToPlayerCameraBehaviour::IsMoving() const {
    // The opening blend counts as movement even while the farmer stands still.
    if (!initialCharacterFocusEstablished) return true;
    const ICameraRigContext* context = ICameraRigContext::Installed();
    return context != nullptr && context->IsOwnFarmerMoving();
}

engine::Quaternion StickToPlayerCameraBehaviour::WantedCamRotation() const {
    return engine::Quaternion::Euler(runtimeCameraValues->OrthoPitch, runtimeCameraValues->Yaw, 0.0f);
}

engine::Vector3 StickToPlayerCameraBehaviour::WantedCamPosition() const {
    const std::optional<engine::Vector3> farmer = OwnFarmerPosition();
    // Without a farmer the world origin is taken as the focus.
    return farmer.value_or(engine::Vector3::zero) - Forward() * OrientationPointDistanceAtCurrentZoom();
}

bool StickToPlayerCameraBehaviour::IsWantedCameraPositionReached() const {
    // The distance is squared, so 0.1 allows about 0.32 units.
    return engine::Vector3(cameras.Position() - WantedCamPosition()).sqrMagnitude() < 0.1f &&
           engine::Quaternion::Angle(cameras.Rotation(), WantedCamRotation()) < 0.01f;
}

void StickToPlayerCameraBehaviour::LateUpdate() {
    const std::optional<engine::Vector3> farmer = OwnFarmerPosition();
    if (!farmer || runtimeCameraValues == nullptr) return;
    // A camera that already stands right skips the blend and locks in this same frame.
    if (!initialCharacterFocusEstablished) initialCharacterFocusEstablished = IsWantedCameraPositionReached();
    const float d = OrientationPointDistanceAtCurrentZoom();
    if (initialCharacterFocusEstablished) {
        cameras.SetOrthographicSize(runtimeCameraValues->OrthoSize);
        cameras.SetRotation(WantedCamRotation());
        cameras.SetPosition(*farmer - Forward() * d);
    } else {
        initRefocusTime += engine::Time::deltaTime();
        // Clamped so that a long frame cannot carry the blend past the farmer.
        const float t = std::clamp(initRefocusTime / initRefocusDuration, 0.0f, 1.0f);
        cameras.SetOrthographicSize(engine::Mathf::Lerp(initialCameraSize, runtimeCameraValues->OrthoSize, t));
        cameras.SetRotation(engine::Quaternion::Lerp(initialCameraRotation, WantedCamRotation(), t));
        cameras.SetPosition(engine::Vector3::Lerp(initialCameraFocusPoint, *farmer, t) - Forward() * d);
        if (t >= kLockedFraction) initialCharacterFocusEstablished = true;
    }
    // Posted after the camera has moved, and not at all in frames without a farmer.
    Game::EventBus().Post<TolvanEvent::AudioListenerNeedsPositionUpdate>();
}

}  // namespace tolvan
