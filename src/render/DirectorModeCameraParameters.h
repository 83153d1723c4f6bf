#pragma once

// One close-up shot of the director camera: the camera's pose and size relative to the
// subject, and where the farmer and the subject stand for it.

#include "engine/math/Math.h"

namespace tolvan {

class DirectorModeCameraSetup;

struct DirectorModeCameraParameters {
    float CameraSize = 0.0f;
    engine::Vector3 CameraRotation;
    engine::Vector3 CameraOffset;
    engine::Vector3 PlayerOffset;
    engine::Vector3 PlayerRotation;
    engine::Vector3 InteractionObjectRotation;
    float CameraDuration = 0.8f;

    engine::Vector3 CameraPosition(const engine::Vector3& interactionObjectPos) const {
        return interactionObjectPos + CameraOffset;
    }
    engine::Vector3 PlayerPosition(const engine::Vector3& interactionObjectPos) const {
        return interactionObjectPos + PlayerOffset;
    }
    // The authoring step: takes the shot from a staged camera, subject and farmer.
    void InjectParameters(const DirectorModeCameraSetup& setup);
};

}  // namespace tolvan
