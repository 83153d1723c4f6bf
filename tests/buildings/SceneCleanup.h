#pragma once

// Shared by the building behaviour tests: a window manager for delayed actions, and the end
// of a case's scene, every root object (and with it its children) destroyed at once.

#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/UiManager.h"

namespace tolvan::testing {

inline void InstallUiManager() {
    engine::GameObject* ui = engine::GameObject::CreateWithRectTransform("UI");
    Game::UI() = engine::Handle<UiManager>(ui->AddComponent<UiManager>());
}

// Every root object but the one named `keep`.
inline void DestroyRootObjects(const std::string& keep = {}) {
    std::vector<engine::Handle<engine::GameObject>> roots;
    for (engine::GameObject* object : engine::GameObject::AllObjects(true))
        if (object->ParentObject() == nullptr && object->name() != keep) roots.emplace_back(object);
    for (const auto& root : roots)
        if (engine::GameObject* alive = root.Get()) engine::Object::DestroyImmediate(alive);
}

}  // namespace tolvan::testing
