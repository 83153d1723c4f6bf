#pragma once

// Named scenes. Loading is asynchronous: LoadSceneAsync returns an operation the frame loop
// advances at its scene step (14) over a few frames. When a load completes its objects are
// created and activated (creation order); a Single load first destroys every scene but the
// persistent one and makes the new scene active. New root objects go to the active scene.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSource.h"

namespace tolvan::engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Unknown scene names log an error and return a failed operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The first loaded scene of that name. Unloading the last loaded scene is refused (failed
    // operation, error logged).
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    // Lets the asset layer release what nothing uses; completes at the next scene step.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static int AddUnusedAssetsHandler(std::function<void()> handler);

    // An empty scene, loaded at once (the executable's first scene); it becomes active when
    // no scene was.
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    // False (nothing changes) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // Moves a root object (and its subtree) into another loaded scene, as the last root;
    // a child object or a scene that is not loaded is refused with an error.
    static bool MoveGameObjectToScene(GameObject* object, Scene scene);
    // Invalid if none is loaded by that exact name.
    static Scene GetSceneByName(std::string_view name);
    static bool IsSceneLoaded(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // Loaded scenes in load order (the persistent scene excluded).
    static std::vector<Scene> GetLoadedScenes();
    static Scene GetPersistentScene();

    // Called with the scene's name after an unload (or a Single load) removed it.
    static int AddSceneUnloadedListener(std::function<void(const std::string& name)> listener);
    // Called when a loaded scene's objects have been created.
    static int AddSceneLoadedListener(std::function<void(Scene scene, LoadSceneMode mode)> listener);
    static void RemoveListener(int id);

    // The description of a scene as a load would find it (the sources, latest first, then
    // the SceneRegistry); nothing when none has it (logs nothing itself).
    static std::optional<nlohmann::json> FindSceneDescription(std::string_view name);
    // Builds a description's root objects into the active scene at once, as a completed load
    // would ("/Root/Child" references between them, then wake root by root in order), but
    // without a load operation or loaded notification. `accept`, when given, picks the root
    // trees to build. The built roots in order; none (and an error) when the description has
    // no list of roots.
    static std::vector<GameObject*> BuildSceneObjects(
        const nlohmann::json& description, const std::function<bool(const nlohmann::json& root)>& accept = {});

    // Sources asked before the built-in SceneRegistry, latest first.
    static void AddSceneSource(std::shared_ptr<ISceneSource> source);
    static void ClearSceneSources();

    // Frames a load takes from request to completion (3 unless set; at least 1).
    static void SetLoadFrames(int frames);
};

}  // namespace tolvan::engine
