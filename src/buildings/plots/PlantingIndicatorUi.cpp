/*
 * Puts an icon into a short-lived scene object: the creator calls Setup to choose the sprite, and
 * Start schedules the whole object's destruction after LifetimeSeconds.
 */
#include "buildings/plots/PlantingIndicatorUi.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlantingIndicatorUi::RegisterType() {
    // The static's initializer runs once, so repeated calls register the type a single time.
    static const bool registered = [] {
        engine::TypeRegistry::Register<PlantingIndicatorUi>("Tolvan.PlantingIndicatorUi")
            .Base<engine::Component>()
            .Field("iconRenderer", &PlantingIndicatorUi::iconRenderer);
        return true;
    }();
    (void)registered;
}

void PlantingIndicatorUi::Setup(const engine::SpriteRef& icon) {
    if (engine::SpriteRenderer* renderer = iconRenderer.Get()) renderer->sprite = icon;
}

void PlantingIndicatorUi::Start() { engine::Object::Destroy(gameObject(), LifetimeSeconds); }

}  // namespace tolvan
