/*
 * Turns load and unload requests into entries in the World's queue of scene operations, and
 * answers queries from its scene list. A load finds its description before it is queued, so an
 * unknown name fails within the call. The caller and the queue entry share one AsyncOperation,
 * which is how the caller learns the outcome; a refused request gets one that is already completed
 * as failed, not a null pointer. Creating a scene, changing the active one and moving a root take
 * effect at once.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/internal/World.h"

namespace tolvan::engine {

std::optional<nlohmann::json> SceneManager::FindSceneDescription(std::string_view name) {
    World& world = World::Get();
    std::optional<nlohmann::json> description;
    // A source may add sources while it is asked; walk a copy.
    const auto sources = world.sceneSources;
    // The walk stops at the first hit, so a source added later hides an earlier one that has the
    // same scene name. A source added during the walk is first asked at the next lookup.
    for (auto it = sources.rbegin(); it != sources.rend() && !description; ++it) {
        if (*it) description = (*it)->FindScene(name);
    }
    if (!description) description = SceneRegistry::Instance().FindScene(name);
    return description;
}

std::vector<GameObject*> SceneManager::BuildSceneObjects(const nlohmann::json& description,
                                                         const std::function<bool(const nlohmann::json&)>& accept) {
    std::vector<GameObject*> result;
    const nlohmann::json* roots = World::SceneRootsOf(description);
    if (roots == nullptr) {
        Debug::LogError("BuildSceneObjects: the scene description has no list of root objects");
        return result;
    }
    World& world = World::Get();
    // Code that runs while the roots wake may destroy some of them. The ids stay usable where
    // pointers would not: one whose object is gone finds nothing and is left out, so the result
    // can be shorter than the list of roots built.
    for (ObjectId id : world.BuildSceneRoots(*roots, 0, accept))
        if (auto* object = static_cast<GameObject*>(detail::LookupObject(id))) result.push_back(object);
    return result;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    std::optional<nlohmann::json> description = FindSceneDescription(name);
    World& world = World::Get();
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName_ = std::string(name);
    if (!description) {
        Debug::LogErrorFormat("Scene '{}' couldn't be loaded because it is not known to any scene source", name);
        operation->Complete(true);
        return operation;
    }
    World::SceneOperation pending;
    pending.operation = operation;
    pending.load = true;
    pending.name = std::string(name);
    pending.mode = mode;
    // The entry carries its own description, so sources added or cleared after the request do not
    // change what it holds.
    pending.description = std::move(*description);
    world.sceneOperations.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        auto operation = std::make_shared<AsyncOperation>();
        operation->sceneName_ = std::string(name);
        Debug::LogErrorFormat("Scene '{}' cannot be unloaded: it is not loaded", name);
        operation->Complete(true);
        return operation;
    }
    // When several loaded scenes share the name, the handle found above settles which one is
    // meant.
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    World& world = World::Get();
    auto operation = std::make_shared<AsyncOperation>();
    World::SceneData* data = world.FindScene(scene.handle());
    // The persistent scene has data of its own, so the null test alone would let it through.
    if (data == nullptr || data->persistent) {
        Debug::LogError("UnloadSceneAsync: the scene is not a loaded scene");
        operation->Complete(true);
        return operation;
    }
    operation->sceneName_ = data->name;
    // Unloads already asked for count as gone.
    int remaining = 0;
    // Counts the scenes with no unload queued, the requested one included. With A and B loaded,
    // unloading A counts 2 and is queued; unloading B before the next scene step then counts 1 and
    // is refused, although both are still listed. A load still waiting in the queue adds nothing
    // to the count.
    for (const auto& s : world.scenes()) {
        bool leaving = false;
        // An entry for unused assets also has load set to false, so its own flag must be tested to
        // keep it from passing for an unload.
        for (const auto& op : world.sceneOperations)
            if (!op.load && !op.unusedAssets && op.sceneHandle == s->handle) leaving = true;
        if (!leaving) ++remaining;
    }
    if (remaining <= 1) {
        Debug::LogErrorFormat("Unloading the last loaded scene '{}' is not supported", data->name);
        operation->Complete(true);
        return operation;
    }
    World::SceneOperation pending;
    pending.operation = operation;
    pending.load = false;
    pending.name = data->name;
    // Later requests match queued unloads by this handle, which tells apart scenes that share a
    // name.
    pending.sceneHandle = data->handle;
    world.sceneOperations.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    World& world = World::Get();
    auto operation = std::make_shared<AsyncOperation>();
    World::SceneOperation pending;
    pending.operation = operation;
    pending.load = false;
    pending.unusedAssets = true;
    world.sceneOperations.push_back(std::move(pending));
    return operation;
}

int SceneManager::AddUnusedAssetsHandler(std::function<void()> handler) {
    World& world = World::Get();
    const int id = world.nextListenerId++;
    // The fields are the id, then the unloaded, loaded and unused-assets callbacks. Each of the
    // three Add methods fills its own slot and leaves the other two empty; a callback put in the
    // wrong place would answer the wrong event.
    world.listeners.push_back({id, nullptr, nullptr, std::move(handler)});
    return id;
}

Scene SceneManager::CreateScene(std::string name) {
    World& world = World::Get();
    World::SceneData& scene = world.CreateSceneData(std::move(name));
    World::SceneData* active = world.FindScene(world.activeScene);
    // The stored handle may belong to a scene that is gone or to the persistent one; both count as
    // having no active scene. A scene created while another loaded one is active leaves that one
    // active.
    if (active == nullptr || active->persistent) world.activeScene = scene.handle;
    return Scene(scene.handle);
}

Scene SceneManager::GetActiveScene() {
    World& world = World::Get();
    World::SceneData* active = world.FindScene(world.activeScene);
    if (active == nullptr || active->persistent) return Scene();
    return Scene(active->handle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& world = World::Get();
    World::SceneData* data = world.FindScene(scene.handle());
    if (data == nullptr || data->persistent) return false;
    world.activeScene = data->handle;
    return true;
}

bool SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    World& world = World::Get();
    World::SceneData* data = world.FindScene(scene.handle());
    // Only a scene without data is refused, so the persistent scene is accepted as a target here,
    // unlike in SetActiveScene.
    if (object == nullptr || data == nullptr) {
        Debug::LogError("MoveGameObjectToScene: no object, or the scene is not loaded");
        return false;
    }
    if (object->transform()->parent() != nullptr) {
        Debug::LogError("MoveGameObjectToScene: only a root object can move to another scene: " + object->name());
        return false;
    }
    // Removing and adding the root again would put it last, so a move to its own scene leaves the
    // order alone.
    if (object->scene().handle() == data->handle) return true;
    world.RemoveRoot(object->transform());
    world.AddRoot(object->transform(), *data);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : World::Get().scenes())
        if (scene->name == name) return Scene(scene->handle);
    return Scene();
}

bool SceneManager::IsSceneLoaded(std::string_view name) { return GetSceneByName(name).IsValid(); }

int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes().size()); }

Scene SceneManager::GetSceneAt(int index) {
    const auto& scenes = World::Get().scenes();
    // With two scenes loaded, 0 and 1 are valid, while -1 and 2 give an invalid Scene.
    if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
    return Scene(scenes[static_cast<std::size_t>(index)]->handle);
}

std::vector<Scene> SceneManager::GetLoadedScenes() {
    std::vector<Scene> result;
    for (const auto& scene : World::Get().scenes()) result.push_back(Scene(scene->handle));
    return result;
}

Scene SceneManager::GetPersistentScene() { return Scene(World::Get().persistentScene().handle); }

int SceneManager::AddSceneUnloadedListener(std::function<void(const std::string& name)> listener) {
    World& world = World::Get();
    const int id = world.nextListenerId++;
    world.listeners.push_back({id, std::move(listener), nullptr, nullptr});
    return id;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene scene, LoadSceneMode mode)> listener) {
    World& world = World::Get();
    const int id = world.nextListenerId++;
    world.listeners.push_back({id, nullptr, std::move(listener), nullptr});
    return id;
}

// One method serves all three kinds of listener because their ids come from the same counter. An
// unknown id removes nothing.
void SceneManager::RemoveListener(int id) {
    auto& listeners = World::Get().listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [&](const auto& l) { return l.id == id; }),
                    listeners.end());
}

void SceneManager::AddSceneSource(std::shared_ptr<ISceneSource> source) {
    if (source) World::Get().sceneSources.push_back(std::move(source));
}

// The SceneRegistry is not in this list, so its scenes can still be found afterwards.
void SceneManager::ClearSceneSources() { World::Get().sceneSources.clear(); }

// Values below 1 are raised, so 0 and -5 both give 1.
void SceneManager::SetLoadFrames(int frames) { World::Get().loadFrames = std::max(1, frames); }

}  // namespace tolvan::engine
