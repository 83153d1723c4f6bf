/*
 * Moves an orientation point and derives the camera's pose from it. AddDelta turns finger movement
 * into a velocity; LateUpdate springs, applies and decays that velocity, then PlaceCamera sets the
 * pose and takes the focus point from it. The soft limits measure this focus point against the
 * farmer and the navigation hull, so they see the last placement. FocusOnPosition bypasses the
 * velocity and writes both points directly.
 */
#include "render/PanningCameraBehaviour.h"

#include <algorithm>

#include "core/Game.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

namespace {

constexpr int kNavMeshLayer = 0;
// A finger that rests longer than this before it lifts leaves no momentum.
constexpr float kRestingFingerSeconds = 0.1f;
// Share of the overshoot taken off the speed in each braking frame; it is not scaled by frame
// time.
constexpr float kBrakeFactor = 0.15f;
// Speed per unit of overshoot: 1.5 units too far pulls back at 3 units per second.
constexpr float kPullFactor = 2.0f;

engine::Vector3 Flat(const engine::Vector2& v) { return engine::Vector3(v.x, 0.0f, v.y); }

Point GroundPoint(const engine::Vector3& v) { return Point(v.x, v.z); }

}  // namespace

void PanningCameraBehaviour::Init(std::shared_ptr<const CameraParameters> paras_, RuntimeCameraValues* runtimeValues,
                                  const CameraBundle& cameras_) {
    BaseCameraBehaviour::Init(std::move(paras_), runtimeValues, cameras_);
    // Both points come from the camera's present pose, so the first placement continues from
    // there.
    cameraFocusPointOnGround = LookAtPointOnGround();
    cameraOrientationPos = CalculateOrientationPoint(cameras.Position(), Forward());
}

void PanningCameraBehaviour::FocusOnPlayer() {
    if (const std::optional<engine::Vector3> farmer = OwnFarmerPosition()) FocusOnPosition(*farmer);
}

void PanningCameraBehaviour::FocusOnPosition(const engine::Vector3& target) {
    // The jump looks along the direction the next placement turns the camera to; the pose the
    // rig had before (a template's, another mode's) would leave the target off the centre.
    if (runtimeCameraValues != nullptr) cameras.SetRotation(WantedRotation());
    // Read only after the rotation above is set, since every point below is projected along this
    // direction.
    const engine::Vector3 f = Forward();
    const float h = HeightAboveOrientationLine();
    // Where the view line through the target meets the ground, taken from the target itself
    // rather than from a point far back on the line: a target on the ground stays exact.
    cameraFocusPointOnGround = GetPointOnGround(target, target.y, f);
    // Lowering the target by h cancels the h added to the position below, so the camera ends up on
    // the view line through the target.
    const engine::Vector3 b = target - engine::Vector3::up * h;
    cameraOrientationPos = GetPointOnGround(b, b.y, f);
    const engine::Vector3 position =
        cameraOrientationPos - f * OrientationPointDistanceAtCurrentZoom() + engine::Vector3::up * h;
    cameras.SetPosition(position);
    // Remembering this pose lets PlaceCamera keep the exact focus for as long as the pose stays
    // the same.
    placedPosition = position;
    placedRotation = cameras.Rotation();
}

engine::Vector3 PanningCameraBehaviour::ClosestPointOnNavMeshV3() {
    const int frame = engine::Time::frameCount();
    // Only a successful search is cached for the frame; after a failed one the last found point is
    // returned and the next call searches again.
    if (lastClosestHullPointQueryFrame == frame) return closestPointOnNavMeshV3;
    const NavMeshHelper* helper = Game::NavMeshHelper().get();
    engine::Vector3 found;
    if (helper != nullptr &&
        helper->TryFindClosestPointToNavMeshFromExterior(GroundPoint(cameraFocusPointOnGround), kNavMeshLayer, found)) {
        closestPointOnNavMeshV3 = found;
        lastClosestHullPointQueryFrame = frame;
    }
    return closestPointOnNavMeshV3;
}

bool PanningCameraBehaviour::IsCameraFocusInConvexNavMeshHull() {
    const int frame = engine::Time::frameCount();
    // One answer serves the whole frame, even if the focus moves later in it.
    if (lastFocusInHullQueryFrame == frame) return isCameraFocusInConvexHull;
    const NavMeshHelper* helper = Game::NavMeshHelper().get();
    // Without a navigation surface there is no border to keep to.
    isCameraFocusInConvexHull =
        helper == nullptr || !helper->ConvexHulls ||
        helper->IsPointInConvexHull(GroundPoint(cameraFocusPointOnGround), kNavMeshLayer);
    lastFocusInHullQueryFrame = frame;
    return isCameraFocusInConvexHull;
}

engine::Vector2 PanningCameraBehaviour::LimitDelta(engine::Vector2 wsDelta) {
    const PanningCameraParameters& p = Limits();
    if (const std::optional<engine::Vector3> farmer = OwnFarmerPosition()) {
        const engine::Vector3 offset = cameraFocusPointOnGround - *farmer;
        const float dist = offset.magnitude();
        // The camera moves against the finger, so a negative dot product means the drag leads away
        // from the farmer. With the farmer at the origin and the focus at (12, 0, 0), a delta of
        // (-1, 0) gives -12 and is dropped once 12 exceeds the outer limit.
        if (dist > p.OuterPanningLimit && engine::Vector3::Dot(Flat(wsDelta), offset) < 0.0f) wsDelta = {};
        // This damping slows drags in both directions, while the border's damping below touches
        // only outward ones.
        if (dist > p.InnerPanningLimit)
            wsDelta = wsDelta * PanningCameraParameters::Damping(dist, p.InnerPanningLimit, p.OuterPanningLimit);
    }
    if (!IsCameraFocusInConvexNavMeshHull()) {
        const engine::Vector3 closest = ClosestPointOnNavMeshV3();
        const engine::Vector3 out(cameraFocusPointOnGround.x - closest.x, 0.0f, cameraFocusPointOnGround.z - closest.z);
        const float inner = p.NavMeshBorderInnerLimit;
        if (out.sqrMagnitude() > inner * inner && engine::Vector3::Dot(Flat(wsDelta), out) < 0.0f)
            wsDelta = wsDelta * PanningCameraParameters::Damping(out.magnitude(), inner, p.NavMeshBorderOuterLimit);
    }
    return wsDelta;
}

void PanningCameraBehaviour::AddDelta(engine::Vector2 wsDelta) {
    if (!OwnFarmerPosition()) {
        velocity = engine::Vector3::zero;
        return;
    }
    IsUserDragging = true;
    timeLastDrag = engine::Time::realtimeSinceStartup();
    // LateUpdate compares this stamp with its own frame, so a finger held still does not keep the
    // camera sliding.
    frameLastDrag = engine::Time::frameCount();
    if (enableBorderLimit) wsDelta = LimitDelta(wsDelta);
    // A frame without time moves nothing; dividing by it would make an endless speed.
    const float dt = engine::Time::deltaTime();
    // LateUpdate multiplies by the same frame time, so the drag carries over one to one: a delta
    // of 0.5 in 0.02 s gives speed 25 and moves the point 0.5. A second call in the same frame
    // replaces the first instead of adding to it.
    if (dt > 0.0f) velocity = -Flat(wsDelta) / dt;
}

void PanningCameraBehaviour::Spring(const engine::Vector3& offset, float dist, bool beyondPlayer, bool outsideHull) {
    const PanningCameraParameters& p = Limits();
    engine::Vector3 push;
    engine::Vector3 closest;
    const NavMeshHelper* helper = Game::NavMeshHelper().get();
    if (outsideHull && helper != nullptr &&
        helper->TryFindClosestPointToNavMeshFromExterior(GroundPoint(cameraFocusPointOnGround), kNavMeshLayer,
                                                         closest)) {
        push = engine::Vector3(closest.x - cameraFocusPointOnGround.x, 0.0f, closest.z - cameraFocusPointOnGround.z);
    }
    // Both overshoots add up: 12 from the farmer with an inner limit of 10, and 3 from the hull
    // with an inner limit of 1, give 2 + 2 = 4.
    const float over = (beyondPlayer ? dist - p.InnerPanningLimit : 0.0f) +
                       (outsideHull ? push.magnitude() - p.NavMeshBorderInnerLimit : 0.0f);
    // The push points toward the hull, so its negative is the outward direction.
    const bool movingAway = (beyondPlayer && engine::Vector3::Dot(velocity, offset) > 0.0f) ||
                            (outsideHull && engine::Vector3::Dot(velocity, -push) > 0.0f);
    if (movingAway) {
        // An overshoot of 4 takes 0.6 off the speed. The pull below starts only once the velocity
        // no longer leads outward.
        velocity = velocity - velocity.normalized() * over * kBrakeFactor;
        return;
    }
    engine::Vector3 dir;
    if (beyondPlayer) dir = dir - offset;
    if (outsideHull) dir = dir + push;
    // The pull replaces the velocity and fades as the overshoot shrinks. The two vectors are added
    // at full length, so the larger distance dominates the direction.
    velocity = dir.normalized() * over * kPullFactor;
}

void PanningCameraBehaviour::LateUpdate() {
    const std::optional<engine::Vector3> farmer = OwnFarmerPosition();
    if (!farmer || !paras || runtimeCameraValues == nullptr) return;
    const PanningCameraParameters& p = Limits();
    const float dt = engine::Time::deltaTime();
    // Ending the drag first lets the momentum cap and the spring act in the very frame the finger
    // lifts.
    if (engine::Input::GetMouseButtonUp(0)) IsUserDragging = false;
    if (!IsUserDragging && velocity.magnitude() > p.MaxMomentum) velocity = velocity.normalized() * p.MaxMomentum;
    // Taken before the spring changes the velocity, so the decay below is based on the speed the
    // frame began with, after the cap.
    const engine::Vector3 decel = velocity * p.MomentumDecelerationFactor;
    const engine::Vector3 offset = cameraFocusPointOnGround - *farmer;
    const float dist = offset.magnitude();
    const bool beyondPlayer = dist > p.InnerPanningLimit;
    bool outsideHull = false;
    if (!IsCameraFocusInConvexNavMeshHull()) {
        const engine::Vector3 closest = ClosestPointOnNavMeshV3();
        const engine::Vector2 out(cameraFocusPointOnGround.x - closest.x, cameraFocusPointOnGround.z - closest.z);
        outsideHull = out.sqrMagnitude() > p.NavMeshBorderInnerLimit * p.NavMeshBorderInnerLimit;
    }
    const bool limited = enableBorderLimit && (outsideHull || beyondPlayer);
    if (limited && !IsUserDragging) Spring(offset, dist, beyondPlayer, outsideHull);
    // During a drag only a frame with a fresh delta moves the point; after it, momentum moves it
    // every frame.
    if (!IsUserDragging || frameLastDrag == engine::Time::frameCount()) cameraOrientationPos += velocity * dt;
    const engine::Vector3 step = decel * dt;
    // A step at least as long as the velocity stops the camera instead of reversing it. Under a
    // limit the spring may have set a new velocity, so the step is subtracted without that test.
    if (limited || velocity.sqrMagnitude() > step.sqrMagnitude()) velocity = velocity - step;
    else velocity = engine::Vector3::zero;
    // The drag itself stays active here; only the momentum left by a resting finger is dropped.
    if (IsUserDragging && engine::Time::realtimeSinceStartup() - timeLastDrag > kRestingFingerSeconds)
        velocity = engine::Vector3::zero;
    PlaceCamera();
}

engine::Quaternion PanningCameraBehaviour::WantedRotation() const {
    const RuntimeCameraValues& values = *runtimeCameraValues;
    const float pitch = values.IsOrthographic() ? values.OrthoPitch : values.PerspPitch;
    return engine::Quaternion::Euler(pitch, values.Yaw, 0.0f);
}

void PanningCameraBehaviour::PlaceCamera() {
    cameras.SetOrthographicSize(runtimeCameraValues->OrthoSize);
    // The rotation must be set before Forward is read, or the position would be built along the
    // old view direction.
    cameras.SetRotation(WantedRotation());
    const engine::Vector3 f = Forward();
    const float h = HeightAboveOrientationLine();
    const engine::Vector3 position =
        cameraOrientationPos - f * OrientationPointDistanceAtCurrentZoom() + engine::Vector3::up * h;
    cameras.SetPosition(position);
    // A pose that did not change keeps its focus, so a jump's exact target is not worn away by
    // rounding in every frame it holds.
    if (position == placedPosition && cameras.Rotation() == placedRotation) return;
    placedPosition = position;
    placedRotation = cameras.Rotation();
    cameraFocusPointOnGround = GetPointOnGround(position, position.y, f);
}

// Gaining and losing focus both end the drag, so it does not depend on the button's release being
// seen.
void PanningCameraBehaviour::OnApplicationFocus(bool /*focus*/) { IsUserDragging = false; }

}  // namespace tolvan
