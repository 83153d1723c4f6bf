#pragma once

// The live values of the camera rig, shared by every level of the run so that zoom, yaw and
// projection carry over from scene to scene.

#include "render/CameraMode.h"
#include "render/GeneralCameraParameters.h"

namespace tolvan {

struct RuntimeCameraValues {
    float OrthoNearClipPlane = 0.0f;
    float OrthoFarClipPlane = 0.0f;
    float OrthoSize = 0.0f;
    float OrthoPitch = 0.0f;
    float PerspNearClipPlane = 0.0f;
    float PerspFarClipPlane = 0.0f;
    float PerspHeight = 0.0f;
    float PerspCamMinDistance = 0.0f;
    float PerspCamZoomDistance = 0.0f;
    float PerspPitch = 0.0f;
    float Fov = 0.0f;
    float Yaw = 0.0f;
    // 1 = fully zoomed in.
    float ZoomLevel01 = 0.0f;
    CameraProjectionMode ProjectionMode = CameraProjectionMode::Perspective;

    static RuntimeCameraValues From(const GeneralCameraParameters& paras);
    bool IsOrthographic() const { return ProjectionMode == CameraProjectionMode::Orthographic; }
};

}  // namespace tolvan
