/*
 * Turns an orthographic camera size into a pitch. The size becomes a relative zoom between the two
 * size limits, the curve makes a blend of it, and the blend picks a pitch between the two pitch
 * limits. Relative zoom counts 0 as zoomed in, whereas OrthoZoomLevelDefault counts 1 as zoomed
 * in.
 */
#include "render/GeneralCameraParameters.h"

#include <algorithm>
#include <cmath>

namespace tolvan {

namespace {
// Below this a range of sizes is no range: dividing by it would give infinities.
constexpr float kNoRange = 1e-6f;
}  // namespace

float GeneralCameraParameters::CalculatePitch(const engine::AnimationCurve& curve, float pitchZoomOutMax,
                                              float pitchZoomInMax, float zoomLevel) {
    return (pitchZoomOutMax - pitchZoomInMax) * curve.Evaluate(zoomLevel) + pitchZoomInMax;
}

float GeneralCameraParameters::CalculatePitchFromRelativeZoomLevel(float relativeZoom01) const {
    return OrthoPitchZoomInMax + ZoomPitchCurve.Evaluate(relativeZoom01) * (OrthoPitchZoomOutMax - OrthoPitchZoomInMax);
}

float GeneralCameraParameters::RelativeSize(float cameraSize) const {
    const float range = OrthoSizeZoomOutMax - OrthoSizeZoomInMax;
    if (std::fabs(range) < kNoRange) return 0.0f;
    // With the default limits 2.4 and 5, size 4 gives 1.6 / 2.6, about 0.62, and size 6 gives
    // about 1.38.
    return (cameraSize - OrthoSizeZoomInMax) / range;
}

float GeneralCameraParameters::CalculatePitchDefault() const { return CalculatePitchFromCameraSize(OrthoSizeDefault); }

float GeneralCameraParameters::CalculatePitchFromCameraSize(float cameraSize) const {
    return CalculatePitchFromRelativeZoomLevel(RelativeSize(cameraSize));
}

float GeneralCameraParameters::OrthoZoomLevelDefault() const {
    const float lo = std::min(OrthoSizeZoomInMax, OrthoSizeZoomOutMax);
    // Limits that are equal or swapped make this 0, which counts as fully zoomed in.
    const float range = OrthoSizeZoomOutMax - lo;
    if (range < kNoRange) return 1.0f;
    return 1.0f - (std::clamp(OrthoSizeDefault, lo, OrthoSizeZoomOutMax) - lo) / range;
}

// The stored pitch is a snapshot: it follows a changed size, pitch limit or curve only when this
// runs again.
void GeneralCameraParameters::OnValidateExternal() { orthoPitchDefaultCalculated = CalculatePitchDefault(); }

}  // namespace tolvan
