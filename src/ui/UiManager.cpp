#include "ui/UiManager.h"

#include "core/Game.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace tolvan {

void UiManager::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<UiManager>("Tolvan.UiManager")
            .Base<engine::Component>()
            .Field("dynamicElements", &UiManager::dynamicElements);
        return true;
    }();
    (void)registered;
}

void UiManager::Awake() { Game::UI() = this; }

engine::Transform* UiManager::DynamicParent() const {
    if (engine::GameObject* container = dynamicElements.Get()) return container->transform();
    return transform();
}

engine::GameObject* UiManager::CreateChild(const engine::Template& childPrototype, engine::Transform* parent) {
    if (parent == nullptr) parent = DynamicParent();
    engine::GameObject* created = childPrototype.Instantiate(parent);
    if (created == nullptr && !childPrototype.empty()) {
        // An empty template was reported by the engine; this one was destroyed while it woke.
        engine::Debug::LogErrorFormat("CreateChild: {} was destroyed while it was created", childPrototype.name());
    }
    return created;
}

}  // namespace tolvan
