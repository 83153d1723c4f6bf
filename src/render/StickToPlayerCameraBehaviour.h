/*
 * Declares the behaviour that reports CameraMode::StickToPlayer. Init hands it the parameters,
 * runtime values and cameras, and its private fields keep a starting view and a blend time from
 * one LateUpdate to the next.
 */
#pragma once

// Locks the camera on the own farmer after a short blend from the view it took over.

#include "render/BaseCameraBehaviour.h"

namespace tolvan {

class StickToPlayerCameraBehaviour : public BaseCameraBehaviour {
public:
    static constexpr float initRefocusDuration = 0.3f;

    ::tolvan::CameraMode CameraMode() const override { return ::tolvan::CameraMode::StickToPlayer; }
    // The parameters come shared and read-only, whereas runtimeValues is a plain pointer that can
    // be written through.
    void Init(std::shared_ptr<const CameraParameters> paras, RuntimeCameraValues* runtimeValues,
              const CameraBundle& cameras) override;
    void FocusOnPlayer() override;
    void FocusOnPosition(const engine::Vector3& targetPosition) override;
    engine::Vector3 GetCurrentFocusPosition() override;
    bool IsMoving() const override;

    engine::Quaternion WantedCamRotation() const;
    engine::Vector3 WantedCamPosition() const;
    bool IsWantedCameraPositionReached() const;

    void LateUpdate() override;

    // False in a new behaviour, and public, so code outside can read or set it.
    bool initialCharacterFocusEstablished = false;

private:
    int runningTweenId = 0;
    engine::Vector3 initialCameraFocusPoint;
    engine::Quaternion initialCameraRotation;
    float initialCameraSize = 0.0f;
    float initRefocusTime = 0.0f;
};

}  // namespace tolvan
