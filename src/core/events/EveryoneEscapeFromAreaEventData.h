#pragma once

// Payload of TolvanEvent::EveryoneEscapeFromArea: the circle on the ground that farmers,
// animals and the companion leave (a building was just placed or moved there).

#include <glm/vec3.hpp>

namespace tolvan {

struct EveryoneEscapeFromAreaEventData {
    EveryoneEscapeFromAreaEventData(glm::vec3 point, float radius) : Point(point), Radius(radius) {}

    glm::vec3 Point;  // world position
    float Radius;     // world units
};

}  // namespace tolvan
