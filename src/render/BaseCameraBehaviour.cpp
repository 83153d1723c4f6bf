/*
 * Supplies the geometry that turns a zoom level and a camera rotation into a distance from the
 * ground focus point. The zoom gives the distance to the orientation point, and
 * OrientationPointDistanceToFocusPointDistance converts that into the distance along the view ray,
 * allowing for the extra camera height in perspective. Init has to run before the distances are
 * used, since the orthographic case reads the parameters.
 */
#include "render/BaseCameraBehaviour.h"

#include <algorithm>
#include <cmath>

#include "render/GroundPlane.h"
#include "render/IOwnFarmerPosition.h"

namespace tolvan {

void BaseCameraBehaviour::Init(std::shared_ptr<const CameraParameters> paras_, RuntimeCameraValues* runtimeValues,
                               const CameraBundle& cameras_) {
    // Null parameters are replaced by the defaults, so paras needs no check after Init;
    // runtimeCameraValues may stay null and is tested at each use.
    paras = paras_ ? std::move(paras_) : CameraParameters::Defaults();
    runtimeCameraValues = runtimeValues;
    cameras = cameras_;
}

bool BaseCameraBehaviour::IsOrthographic() const {
    const engine::Camera* main = cameras.MainCamera();
    return main != nullptr && main->orthographic();
}

float BaseCameraBehaviour::HeightAboveOrientationLine() const {
    return IsOrthographic() || runtimeCameraValues == nullptr ? 0.0f : runtimeCameraValues->PerspHeight;
}

engine::Vector3 BaseCameraBehaviour::Forward() const { return cameras.Rotation() * engine::Vector3::forward; }

float BaseCameraBehaviour::CalculateDistanceFromOrientationPoint(float zoomLevel01) const {
    const float zoom = std::clamp(zoomLevel01, 0.0f, 1.0f);
    if (IsOrthographic()) return paras->GeneralCamParameters.OrthoDistanceFromFocusPoint;
    if (runtimeCameraValues == nullptr) return 0.0f;
    return runtimeCameraValues->PerspCamMinDistance + (1.0f - zoom) * runtimeCameraValues->PerspCamZoomDistance;
}

float BaseCameraBehaviour::OrientationPointDistanceAtCurrentZoom() const {
    return CalculateDistanceFromOrientationPoint(runtimeCameraValues != nullptr ? runtimeCameraValues->ZoomLevel01
                                                                                : 0.0f);
}

engine::Vector3 BaseCameraBehaviour::GetPointOnGround(const engine::Vector3& origin, float originHeightFromGround,
                                                      const engine::Vector3& lookDirection) {
    const engine::Vector3 direction = lookDirection.normalized();
    // cos of the angle between straight down and the direction.
    const float cosDown = -direction.y;
    // Keeps the division below from giving a huge or negative distance.
    if (cosDown <= 1e-6f) return engine::Vector3(origin.x, 0.0f, origin.z);
    // From height 10, looking 30 degrees below the horizon, cosDown is 0.5 and the ray runs 20
    // units.
    return origin + direction * (originHeightFromGround / cosDown);
}

float BaseCameraBehaviour::OrientationPointDistanceToFocusPointDistance(const engine::Quaternion& camOrientation,
                                                                        float orientationPointDistance) const {
    const engine::Vector3 f = camOrientation * engine::Vector3::forward;
    // The camera's place relative to the orientation point, taken as the origin. With distance 20,
    // f.y = -0.5 and height 5, q.y is 10 + 5 = 15 and the result 15 / 0.5 = 30; with height 0 it
    // would be 20 again.
    const engine::Vector3 q = -f * orientationPointDistance + engine::Vector3::up * HeightAboveOrientationLine();
    return engine::Vector3::Distance(q, GetPointOnGround(q, q.y, f));
}

// Undoes the placement above: forward by the distance, then down by the height.
engine::Vector3 BaseCameraBehaviour::CalculateOrientationPoint(const engine::Vector3& camPos,
                                                               const engine::Vector3& camForward) const {
    return camPos + camForward * OrientationPointDistanceAtCurrentZoom() -
           engine::Vector3::up * HeightAboveOrientationLine();
}

std::optional<engine::Vector3> BaseCameraBehaviour::OwnFarmerPosition() {
    const IOwnFarmerPosition* farmer = IOwnFarmerPosition::Installed();
    return farmer != nullptr ? farmer->Position() : std::nullopt;
}

engine::Vector3 BaseCameraBehaviour::LookAtPointOnGround() const {
    const std::optional<engine::Vector2> ground = GroundPlane::CameraLookAtPointOnGround(cameras.MainCamera());
    // The ground point is two-dimensional, and its y is the world's z.
    if (ground) return engine::Vector3(ground->x, 0.0f, ground->y);
    const engine::Vector3 position = cameras.Position();
    return engine::Vector3(position.x, 0.0f, position.z);
}

}  // namespace tolvan
