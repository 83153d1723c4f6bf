/*
 * Start hands the whole object to the engine's delayed Destroy, so no Update has to count down;
 * the default of 0 adds no delay.
 */
#include "render/world/FootstepDestroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void FootstepDestroy::RegisterType() {
    engine::TypeRegistry::Register<FootstepDestroy>("Tolvan.FootstepDestroy")
        .Base<engine::Component>()
        .Field("timeBeforeDestruction", &FootstepDestroy::timeBeforeDestruction);
}

void FootstepDestroy::Start() { engine::Object::Destroy(gameObject(), timeBeforeDestruction); }

}  // namespace tolvan
