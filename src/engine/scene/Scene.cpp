/*
 * Looks the stored handle up in the World on demand and keeps no pointer to the scene's data, so a
 * handle whose scene is gone yields an empty name, no roots and a count of 0.
 */
#include "engine/scene/Scene.h"

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/World.h"

namespace tolvan::engine {

bool Scene::IsValid() const { return handle_ != 0 && World::Get().FindScene(handle_) != nullptr; }

const std::string& Scene::name() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    const World::SceneData* scene = World::Get().FindScene(handle_);
    return scene ? scene->name : none;
}

bool Scene::isPersistent() const { return handle_ == World::Get().persistentScene().handle; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    if (const World::SceneData* scene = World::Get().FindScene(handle_)) {
        for (Transform* root : scene->roots) result.push_back(root->gameObject());
    }
    return result;
}

int Scene::rootCount() const {
    const World::SceneData* scene = World::Get().FindScene(handle_);
    return scene ? static_cast<int>(scene->roots.size()) : 0;
}

}  // namespace tolvan::engine
