/*
 * Clamps a negative radius before storing it, so -2 reads back as 0 after a warning.
 */
#include "world/records/SpawnableObjectLayer.h"

#include "engine/app/Log.h"

namespace tolvan {

void SpawnedObjectInfo::Radius(float value) {
    if (value < 0.0f) {
        engine::Debug::LogWarning("A radius was just set with a negative value!");
        value = 0.0f;
    }
    radius = value;
}

}  // namespace tolvan
