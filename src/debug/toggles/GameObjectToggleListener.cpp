/*
 * Applies a debug toggle to the scene through SetActive, on one linked object or on the owners of
 * components. OnToggled chooses the path by mode. The component path turns componentName into a
 * type with GetType, then works from hiddenComponents: an off change refills that list, while an
 * on change only reads it, so an on with no earlier off changes nothing.
 */
#include "debug/toggles/GameObjectToggleListener.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void GameObjectToggleListener::RegisterType() {
    engine::TypeRegistry::Register<GameObjectToggleListener>("Tolvan.GameObjectToggleListener")
        .Base<engine::Component>()
        .Field("mode", &GameObjectToggleListener::mode)
        .Field("target", &GameObjectToggleListener::target)
        .Field("componentName", &GameObjectToggleListener::componentName)
        .Field("comment", &GameObjectToggleListener::comment);
}

const engine::TypeInfo* GameObjectToggleListener::GetType(std::string_view typeName) {
    if (typeName.empty()) return nullptr;
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    if (type == nullptr) {
        for (const engine::TypeInfo* candidate : engine::TypeRegistry::All()) {
            // The short name is tried only after the full-name lookup fails, and the first match
            // in registry order wins. When two types share a short name, the full name is the way
            // to pick one.
            if (candidate->isRegistered() && candidate->shortName() == typeName) {
                type = candidate;
                break;
            }
        }
    }
    // A type that is found but is no component counts as unknown, so ToggleByComponent logs and
    // stops.
    return type != nullptr && type->isComponent() ? type : nullptr;
}

void GameObjectToggleListener::OnToggled(engine::Toggle& change) {
    if (mode == ToggleMode::ToggleByAttachedComponent) return ToggleByComponent(change.isOn());
    engine::GameObject* linked = target.Get();
    if (linked == nullptr) {
        engine::Debug::LogWarning("GameObjectToggleListener: Can't toggle. Target is null!", this);
        return;
    }
    linked->SetActive(change.isOn());
}

void GameObjectToggleListener::ToggleByComponent(bool isOn) {
    const engine::TypeInfo* type = GetType(componentName);
    if (type == nullptr) {
        engine::Debug::LogWarning(
            "GameObjectToggleListener: Can't toggle. Given component type '" + componentName + "' doesn't exist.", this);
        return;
    }
    if (!isOn) {
        hiddenComponents.clear();
        // All handles are gathered before the loop below switches the first object, so hiding one
        // owner cannot change what the search finds.
        for (engine::Component* component : engine::GameObject::FindObjectsOfType<engine::Component>()) {
            if (component->GetType().IsSubclassOf(*type)) hiddenComponents.emplace_back(component);
        }
    }
    // An object destroyed since it was hidden is simply passed over.
    for (const engine::Handle<engine::Component>& hidden : hiddenComponents) {
        if (engine::Component* component = hidden.Get()) component->gameObject()->SetActive(isOn);
    }
}

}  // namespace tolvan
