#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/TypeRegistry.h"
#include "ui/BaseUi.h"

namespace tolvan {

// The window manager; `Game.UI` while it lives. Windows, popups and head-up-display parts
// are created from templates under its dynamic parent.
class UiManager : public engine::Component {
public:
    // Where new windows and widgets go when no parent is given (set on the UI root in the
    // scene). While it is unset or gone, they go under the manager's own object.
    engine::Handle<engine::GameObject> dynamicElements;

    // Registers "Tolvan.UiManager" (once).
    static void RegisterType();

    void Awake() override;

    // The parent that new elements without a parent of their own are created under.
    engine::Transform* DynamicParent() const;

    // Instantiates the template under `parent`, or under the dynamic parent when `parent` is
    // null. Null (and an error logged) when nothing could be created.
    engine::GameObject* CreateChild(const engine::Template& childPrototype, engine::Transform* parent = nullptr);

    // As above; then runs the pending one-shot hook on the new root's BaseUi (if no enable
    // step took it already) and returns the new root's T. Null, with an error logged, when
    // the root carries no T.
    template <typename T>
    T* CreateChild(const engine::Template& childPrototype, engine::Transform* parent = nullptr);
};

template <typename T>
T* UiManager::CreateChild(const engine::Template& childPrototype, engine::Transform* parent) {
    engine::GameObject* created = CreateChild(childPrototype, parent);
    if (created == nullptr) return nullptr;
    const engine::Handle<engine::GameObject> object(created);
    if (BaseUi* element = created->GetComponent<BaseUi>()) {
        element->TryRunOnPostAwake();
    }
    // The hook may have destroyed what it was given.
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        engine::Debug::LogErrorFormat("CreateChild: {} has no component {}", object->name(),
                                      engine::TypeRegistry::Of<T>().fullName());
    }
    return component;
}

}  // namespace tolvan
