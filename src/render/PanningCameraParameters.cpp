/*
 * Turns a distance past a limit pair into the share of a drag kept: 6 between 5 and 7 gives 0.5.
 */
#include "render/PanningCameraParameters.h"

#include <algorithm>

namespace tolvan {

float PanningCameraParameters::Damping(float distance, float inner, float outer) {
    const float range = outer - inner;
    if (range <= 0.0f) return distance > inner ? 0.0f : 1.0f;
    return 1.0f - std::clamp((distance - inner) / range, 0.0f, 1.0f);
}

}  // namespace tolvan
