#pragma once

// Glides the camera over a given time to a new focus point and zoom level, easing in and
// out; from arrival on it holds the final view until the manager replaces it.

#include "render/BaseCameraBehaviour.h"

namespace tolvan {

class ApproachTargetCameraBehaviour : public BaseCameraBehaviour {
public:
    ::tolvan::CameraMode CameraMode() const override { return ::tolvan::CameraMode::ApproachTarget; }
    bool IsInterruptible() const override { return isInterruptible; }
    void FocusOnPlayer() override;
    void FocusOnPosition(const engine::Vector3& targetPosition) override;
    engine::Vector3 GetCurrentFocusPosition() override;
    bool IsMoving() const override { return doUpdates; }
    void OnZoomLevelChanged(float newZoomLevel01, float zoomDelta) override;

    void ApproachTarget(const engine::Vector3& targetPositionOnGround, float targetCamZoomLevel01, float moveDuration,
                        bool isInterruptible);
    // An approach runs and has not arrived yet.
    bool IsApproaching() const;
    // The sine ease-in-out of the approach's progress p (clamped to 0..1).
    static float Ease(float p);

    void LateUpdate() override;

private:
    engine::Vector3 initialCameraFocusPoint;
    engine::Vector3 finalCameraFocusPoint;
    float initialZoomLevel = 0.0f;
    float finalZoomLevel = 0.0f;
    bool doUpdates = false;
    float startTime = 0.0f;
    float arrivalTime = 0.0f;
    bool isInterruptible = true;
};

}  // namespace tolvan
