#pragma once

// One way of driving the level's camera; the manager keeps exactly one as a component on the
// main camera's object. It shares the scene's parameters, the process-wide runtime values
// and the rig with the manager, and holds the ground geometry every behaviour places the
// camera by: the orientation point on the ground from which the camera stands back along
// its forward direction, and the focus point where its view ray meets the ground.

#include <memory>
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "render/CameraBundle.h"
#include "render/CameraMode.h"
#include "render/CameraParameters.h"
#include "render/RuntimeCameraValues.h"

namespace tolvan {

class BaseCameraBehaviour : public engine::Component {
public:
    virtual ::tolvan::CameraMode CameraMode() const = 0;
    virtual void Init(std::shared_ptr<const CameraParameters> paras, RuntimeCameraValues* runtimeValues,
                      const CameraBundle& cameras);
    virtual bool IsInterruptible() const { return true; }
    virtual bool AllowsZooming() const { return true; }
    virtual void FocusOnPlayer() = 0;
    virtual void FocusOnPosition(const engine::Vector3& targetPosition) = 0;
    virtual engine::Vector3 GetCurrentFocusPosition() = 0;
    virtual bool IsMoving() const = 0;
    virtual void OnZoomLevelChanged(float /*newZoomLevel01*/, float /*zoomDelta*/) {}

    float CalculateDistanceFromOrientationPoint(float zoomLevel01) const;
    float OrientationPointDistanceAtCurrentZoom() const;
    // Where the ray from `origin` along `lookDirection` meets the ground, for an origin at
    // `originHeightFromGround`; a ray at or above the horizon meets it nowhere and gives the
    // origin's own ground point.
    static engine::Vector3 GetPointOnGround(const engine::Vector3& origin, float originHeightFromGround,
                                            const engine::Vector3& lookDirection);
    float OrientationPointDistanceToFocusPointDistance(const engine::Quaternion& camOrientation,
                                                       float orientationPointDistance) const;
    engine::Vector3 CalculateOrientationPoint(const engine::Vector3& camPos, const engine::Vector3& camForward) const;

protected:
    bool IsOrthographic() const;
    // PerspHeight in perspective projection, 0 in orthographic projection.
    float HeightAboveOrientationLine() const;
    engine::Vector3 Forward() const;
    // The own farmer's position; none while no farmer is possessed.
    static std::optional<engine::Vector3> OwnFarmerPosition();
    // The ground point under the centre of the screen.
    engine::Vector3 LookAtPointOnGround() const;

    std::shared_ptr<const CameraParameters> paras;
    RuntimeCameraValues* runtimeCameraValues = nullptr;
    CameraBundle cameras;
};

}  // namespace tolvan
