/*
 * Copies an obstacle's settings field by field, so a field added to the obstacle type travels only
 * once it is listed here.
 */
#include "core/util/NavMeshObstacleUtilities.h"

#include "engine/navigation/NavMeshObstacle.h"

namespace tolvan {

void NavMeshObstacleUtilities::CopyValuesFrom(engine::NavMeshObstacle* target, const engine::NavMeshObstacle* value) {
    if (target == nullptr || value == nullptr) return;
    // Plain assignments, so passing one object as both arguments leaves it as it was.
    target->shape = value->shape;
    target->carveOnlyStationary = value->carveOnlyStationary;
    target->carving = value->carving;
    target->carvingMoveThreshold = value->carvingMoveThreshold;
    target->carvingTimeToStationary = value->carvingTimeToStationary;
    target->height = value->height;
    target->radius = value->radius;
    target->size = value->size;
    target->velocity = value->velocity;
    target->center = value->center;
}

}  // namespace tolvan
