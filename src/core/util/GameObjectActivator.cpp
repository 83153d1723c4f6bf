/*
 * Both entry points feed one loop that resolves every handle at call time, so an object that has
 * gone leaves the rest of the list unaffected.
 */
#include "core/util/GameObjectActivator.h"
#include "engine/scene/TypeBuilder.h"

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void GameObjectActivator::Activate() { SetAllActive(true); }

void GameObjectActivator::Deactivate() { SetAllActive(false); }

void GameObjectActivator::SetAllActive(bool active) {
    for (const engine::Handle<engine::GameObject>& object : gameObjects) {
        if (engine::GameObject* target = object.Get()) {
            target->SetActive(active);
        }
    }
}

void GameObjectActivator::RegisterType() {
    // The initializer of a function-local static runs on the first call only, so calling
    // RegisterType again doesn't register the type twice.
    static const bool registered = [] {
        engine::TypeRegistry::Register<GameObjectActivator>("Tolvan.GameObjectActivator")
            .Field("comment", &GameObjectActivator::comment)
            .Field("gameObjects", &GameObjectActivator::gameObjects)
            .Method("Activate", &GameObjectActivator::Activate)
            .Method("Deactivate", &GameObjectActivator::Deactivate);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
