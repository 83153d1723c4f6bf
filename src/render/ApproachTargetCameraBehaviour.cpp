/*
 * Moves the camera by interpolating a ground focus point and a zoom level between two stored ends.
 * ApproachTarget records the ends and the times, and LateUpdate then derives the progress from the
 * clock each frame and places the camera. The updates go on after arrival, with the eased progress
 * held at 1.
 */
#include "render/ApproachTargetCameraBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

// Slow at both ends: p = 0.25 gives (1 - 0.707) / 2 = 0.146, p = 0.5 gives 0.5 and p = 1 gives 1.
float ApproachTargetCameraBehaviour::Ease(float p) {
    return (1.0f - std::cos(engine::Mathf::PI * std::clamp(p, 0.0f, 1.0f))) / 2.0f;
}

void ApproachTargetCameraBehaviour::FocusOnPlayer() {
    if (const std::optional<engine::Vector3> farmer = OwnFarmerPosition()) FocusOnPosition(*farmer);
}

void ApproachTargetCameraBehaviour::FocusOnPosition(const engine::Vector3& target) {
    const float c = OrientationPointDistanceToFocusPointDistance(cameras.Rotation(),
                                                                 OrientationPointDistanceAtCurrentZoom());
    cameras.SetPosition(target - Forward() * c);
}

engine::Vector3 ApproachTargetCameraBehaviour::GetCurrentFocusPosition() {
    const float c = OrientationPointDistanceToFocusPointDistance(cameras.Rotation(),
                                                                 OrientationPointDistanceAtCurrentZoom());
    return cameras.Position() + Forward() * c;
}

// LateUpdate overwrites the zoom every frame, so a zoom made during the glide survives only by
// shifting both ends. With ends 0.2 and 0.6 and a delta of 0.1, halfway becomes 0.5 instead of
// 0.4.
void ApproachTargetCameraBehaviour::OnZoomLevelChanged(float /*newZoomLevel01*/, float zoomDelta) {
    initialZoomLevel += zoomDelta;
    finalZoomLevel += zoomDelta;
}

void ApproachTargetCameraBehaviour::ApproachTarget(const engine::Vector3& target, float zoom, float duration,
                                                   bool interruptible) {
    // A target above the ground is carried along the view direction down to height 0, so the
    // camera's view ray still passes through the target itself.
    const engine::Vector3 final = GetPointOnGround(target, target.y, Forward());
    if (duration < engine::Mathf::FloatEpsilon) {
        engine::Debug::LogWarning("Move duration is 0.");
        // No approach is started here, so the behaviour must not block a switch to another mode.
        isInterruptible = true;
        return;
    }
    isInterruptible = interruptible;
    initialCameraFocusPoint = LookAtPointOnGround();
    finalCameraFocusPoint = final;
    initialZoomLevel = runtimeCameraValues != nullptr ? runtimeCameraValues->ZoomLevel01 : zoom;
    finalZoomLevel = zoom;
    startTime = engine::Time::realtimeSinceStartup();
    arrivalTime = startTime + duration;
    doUpdates = true;
}

bool ApproachTargetCameraBehaviour::IsApproaching() const {
    return doUpdates && engine::Time::realtimeSinceStartup() < arrivalTime;
}

void ApproachTargetCameraBehaviour::LateUpdate() {
    if (!doUpdates || runtimeCameraValues == nullptr) return;
    const float now = engine::Time::realtimeSinceStartup();
    const float span = arrivalTime - startTime;
    // With start 10, arrival 14 and now 11, p = 1 - 3 / 4 = 0.25. It is not capped and passes 1
    // after arrival, which the last line of this method relies on.
    const float p = std::fabs(span) < engine::Mathf::FloatEpsilon ? 1.0f : 1.0f - (arrivalTime - now) / span;
    const float e = Ease(p);
    // The zoom must be written before the camera is placed, because the distance below is computed
    // from ZoomLevel01.
    runtimeCameraValues->ZoomLevel01 = std::clamp(engine::Mathf::LerpUnclamped(initialZoomLevel, finalZoomLevel, e),
                                                  0.0f, 1.0f);
    const engine::Vector3 focus = engine::Vector3::Lerp(initialCameraFocusPoint, finalCameraFocusPoint, e);
    const float c = OrientationPointDistanceToFocusPointDistance(cameras.Rotation(),
                                                                 OrientationPointDistanceAtCurrentZoom());
    cameras.SetPosition(focus - Forward() * c);
    if (p > 1.0f) isInterruptible = true;
}

}  // namespace tolvan
