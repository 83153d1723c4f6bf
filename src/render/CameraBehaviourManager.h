#pragma once

// On the level's main camera: keeps the camera at a fixed offset above the point it looks
// at on the ground, and moves that point when asked (focus at once, or an approach over a
// duration). When an approach arrives, the audio listener is asked to follow.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "render/CameraBundle.h"

namespace tolvan {

class CameraBehaviourManager : public engine::Component {
public:
    // Takes the camera's present pose: the ground point under the screen's centre becomes the
    // focus and the camera keeps its offset from it.
    void Init(const CameraBundle& bundle);

    void FocusOnPlayer();
    void FocusOnPosition(const engine::Vector3& position);
    // Moves the focus to `target` over `moveDuration` seconds (at once for 0 or less).
    // Nothing pans the camera yet, so no approach is interrupted.
    void ApproachPosition(const engine::Vector3& target, float zoomLevel, float moveDuration, bool isInterruptible);

    engine::Vector3 GetCurrentFocusPosition() const { return focus; }
    // 0..1.
    float GetCurrentZoomLevel() const { return zoomLevel; }
    bool IsApproaching() const { return approaching; }

    // While true the camera does not pan.
    bool DisablePanning = false;

    void Update() override;

private:
    void PlaceAt(const engine::Vector3& newFocus);

    CameraBundle bundle;
    engine::Vector3 focus;
    engine::Vector3 offset;
    engine::Vector3 approachFrom;
    engine::Vector3 approachTo;
    float approachDuration = 0.0f;
    float approachElapsed = 0.0f;
    float zoomLevel = 0.5f;
    bool approaching = false;
};

}  // namespace tolvan
