#pragma once

// How a quest object is attached to another object of the scene: where on the target's
// visible surface a spot is searched, and how the attached object is turned and shifted there.

#include "engine/math/Math.h"
#include "world/desc/OptionalFloat.h"

namespace tolvan {

enum class ObjAttachRotationMode : int32_t { RaycastHitNormal = 0, FaceCamera = 1, KeepRotation = 2 };

struct ObjAttachParams {
    // At the target's origin with the up vector as normal, no search.
    bool JustPutOnGround = false;
    // Degrees: the random pitch and yaw of the ray origin.
    engine::Vector2 RaycastPitchRange{0.0f, 45.0f};
    engine::Vector2 RaycastYawRange{-45.0f, 45.0f};
    ObjAttachRotationMode ObjectRotation = ObjAttachRotationMode::RaycastHitNormal;
    // Degrees of random deviation per axis at most.
    float AdditionalRandomRotation = 0.0f;
    // Skips flat meshes at the target's base.
    bool IgnoreFloorTile = false;
    // Fractions of the target's height between which spots are accepted.
    engine::Vector2 HeightLimits{0.0f, 1.0f};
    // The object's bottom, not its pivot, touches the surface.
    bool SetObjPivotToBottom = true;
    float PivotHeightOffset = 0.0f;
    float PivotForwardOffset = 0.0f;
    float RandomHorizontalObjOffset = 0.0f;
    // Refuses spots whose surface faces more than 45 degrees away from the camera.
    bool LimitRotTo45Degrees = false;
    // When enabled, the lowest world height of the placed object.
    OptionalFloat GroundClippingOffset{false, 0.0f};
};

}  // namespace tolvan
