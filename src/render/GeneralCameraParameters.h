#pragma once

// The general tuning of a scene's camera, with the values a new asset starts from.

#include "engine/animation/AnimationCurve.h"
#include "render/CameraMode.h"

namespace tolvan {

struct GeneralCameraParameters {
    float OrthoNearClipPlane = -210.0f;
    float OrthoFarClipPlane = 1000.0f;
    float OrthoSizeZoomInMax = 2.4f;
    float OrthoSizeDefault = 4.0f;
    float OrthoSizeZoomOutMax = 5.0f;
    float OrthoDistanceFromFocusPoint = 30.0f;
    float PerspNearClipPlane = 1.0f;
    float PerspFarClipPlane = 100.0f;
    float PerspCamMinDistance = 25.0f;
    float PerspCamZoomDistance = 4.0f;
    float PerspCamZoomDefault01 = 0.4f;
    float Fov = 13.2f;
    float ZoomSpeed = 1.0f;
    float OrthoPitchZoomInMax = 20.0f;
    float orthoPitchDefaultCalculated = 0.0f;
    float OrthoPitchZoomOutMax = 45.0f;
    float PerspPitch = 45.0f;
    float PerspHeight = 3.6f;
    // Relative zoom 0..1 to a pitch blend 0..1; a new asset blends linearly.
    engine::AnimationCurve ZoomPitchCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    float Yaw = 134.0f;
    bool EnableRotationGesture = false;
    CameraProjectionMode ProjectionModeAtStartup = CameraProjectionMode::Perspective;

    float CalculatePitchFromRelativeZoomLevel(float relativeZoom01) const;
    float CalculatePitchDefault() const;
    float CalculatePitchFromCameraSize(float cameraSize) const;
    static float CalculatePitch(const engine::AnimationCurve& curve, float pitchZoomOutMax, float pitchZoomInMax,
                                float zoomLevel);
    // Where a size lies between the zoomed-in and the zoomed-out size, 0..1 unclamped; an
    // asset whose two sizes agree has no range to divide by and counts as zoomed in.
    float RelativeSize(float cameraSize) const;
    // The zoom level (1 = zoomed in) at which the orthographic size is `OrthoSizeDefault`.
    float OrthoZoomLevelDefault() const;
    void OnValidateExternal();
};

}  // namespace tolvan
