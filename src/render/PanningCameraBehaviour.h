#pragma once

// The normal camera: the player drags the ground with one finger, the camera keeps some
// momentum after the finger lets go, and soft limits with springs keep the view near the own
// farmer and near the walkable area. It places the camera every frame from the orientation
// point, which drags and momentum move.

#include "render/BaseCameraBehaviour.h"

namespace tolvan {

class PanningCameraBehaviour : public BaseCameraBehaviour {
public:
    ::tolvan::CameraMode CameraMode() const override { return ::tolvan::CameraMode::Panning; }
    void Init(std::shared_ptr<const CameraParameters> paras, RuntimeCameraValues* runtimeValues,
              const CameraBundle& cameras) override;
    void FocusOnPlayer() override;
    void FocusOnPosition(const engine::Vector3& targetPosition) override;
    engine::Vector3 GetCurrentFocusPosition() override { return cameraFocusPointOnGround; }
    bool IsMoving() const override { return IsUserDragging; }

    // One frame of finger drag: the ground-plane movement (x, z) of the finger.
    void AddDelta(engine::Vector2 wsDelta);
    void StopPanning() { IsUserDragging = false; }

    engine::Vector3 ClosestPointOnNavMeshV3();
    bool IsCameraFocusInConvexNavMeshHull();
    const engine::Vector3& Velocity() const { return velocity; }

    void LateUpdate() override;
    void OnApplicationFocus(bool focus) override;

    bool IsUserDragging = false;
    bool enableBorderLimit = true;

private:
    const PanningCameraParameters& Limits() const { return paras->PanningCamParameters; }
    // The drag left after the soft limits.
    engine::Vector2 LimitDelta(engine::Vector2 wsDelta);
    // Brakes a drift away from the limits, or pulls the focus back inside them.
    void Spring(const engine::Vector3& offset, float dist, bool beyondPlayer, bool outsideHull);
    engine::Quaternion WantedRotation() const;
    void PlaceCamera();

    engine::Vector3 cameraOrientationPos;
    engine::Vector3 cameraFocusPointOnGround;
    engine::Vector3 velocity;
    float timeLastDrag = 0.0f;
    int frameLastDrag = -1;
    int lastFocusInHullQueryFrame = -1;
    engine::Vector3 closestPointOnNavMeshV3;
    int lastClosestHullPointQueryFrame = -1;
    bool isCameraFocusInConvexHull = true;
    // The pose the focus point was last taken from.
    std::optional<engine::Vector3> placedPosition;
    engine::Quaternion placedRotation;
};

}  // namespace tolvan
