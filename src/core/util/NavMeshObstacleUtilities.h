#pragma once

namespace tolvan {

namespace engine {
class NavMeshObstacle;
}

class NavMeshObstacleUtilities {
public:
    // Copies shape, carving settings, height, radius, size, velocity and centre from `value`
    // onto `target` (its enabled state stays). Either being null does nothing.
    static void CopyValuesFrom(engine::NavMeshObstacle* target, const engine::NavMeshObstacle* value);
};

}  // namespace tolvan
