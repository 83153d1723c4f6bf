/*
 * Schedules the object's destruction as soon as it wakes, with no per-frame work.
 */
#include "render/world/AutoDestroy.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void AutoDestroy::RegisterType() {
    engine::TypeRegistry::Register<AutoDestroy>("Tolvan.AutoDestroy")
        .Base<engine::Component>()
        .Field("minDelaySeconds", &AutoDestroy::minDelaySeconds)
        .Field("maxDelaySeconds", &AutoDestroy::maxDelaySeconds);
}

// A template's fields are in place when its copy wakes.
void AutoDestroy::Awake() {
    // Bounds of 2 and 5 give a delay somewhere between 2 and 5 seconds, counted from waking; equal
    // bounds give a fixed delay.
    engine::Object::Destroy(gameObject(), engine::Random::Range(minDelaySeconds, maxDelaySeconds));
}

}  // namespace tolvan
