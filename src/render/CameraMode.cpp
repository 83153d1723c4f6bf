/*
 * Gives the camera modes and projections their names as string literals, which callers need not
 * free.
 */
#include "render/CameraMode.h"

namespace tolvan {

const char* CameraModeName(CameraMode mode) {
    switch (mode) {
        case CameraMode::StickToPlayer: return "StickToPlayer";
        case CameraMode::ApproachTarget: return "ApproachTarget";
        case CameraMode::Panning: return "Panning";
        case CameraMode::Director: return "Director";
    }
    // Reached only by a value outside the enumerators, such as a cast 7.
    return "Panning";
}

const char* CameraProjectionModeName(CameraProjectionMode mode) {
    return mode == CameraProjectionMode::Orthographic ? "Orthographic" : "Perspective";
}

}  // namespace tolvan
