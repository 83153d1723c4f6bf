/*
 * Builds the live camera record from the configured parameters, copying most values and deriving
 * the orthographic pitch and zoom, so later changes to the record leave the parameters as they
 * were.
 */
#include "render/RuntimeCameraValues.h"

namespace tolvan {

RuntimeCameraValues RuntimeCameraValues::From(const GeneralCameraParameters& p) {
    RuntimeCameraValues v;
    v.OrthoNearClipPlane = p.OrthoNearClipPlane;
    v.OrthoFarClipPlane = p.OrthoFarClipPlane;
    v.OrthoSize = p.OrthoSizeDefault;
    v.OrthoPitch = p.CalculatePitchDefault();
    v.PerspNearClipPlane = p.PerspNearClipPlane;
    v.PerspFarClipPlane = p.PerspFarClipPlane;
    v.PerspHeight = p.PerspHeight;
    v.PerspCamMinDistance = p.PerspCamMinDistance;
    v.PerspCamZoomDistance = p.PerspCamZoomDistance;
    v.PerspPitch = p.PerspPitch;
    v.Fov = p.Fov;
    v.Yaw = p.Yaw;
    v.ProjectionMode = p.ProjectionModeAtStartup;
    // Needs ProjectionMode set above, since IsOrthographic reads it to choose the zoom default.
    v.ZoomLevel01 = v.IsOrthographic() ? p.OrthoZoomLevelDefault() : p.PerspCamZoomDefault01;
    return v;
}

}  // namespace tolvan
