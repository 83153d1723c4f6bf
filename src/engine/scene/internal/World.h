#pragma once

// The engine's internal state: the slot table, the game objects, the per-frame lists, the
// scenes and the routine scheduler. Not for game code; the public classes reach it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/internal/TemplatePlan.h"
#include "engine/time/internal/RoutineScheduler.h"

namespace tolvan::engine {

class Component;
class GameObject;
class Transform;
class TypeInfo;
class ReadContext;

class World {
public:
    // Inline and without a guard of its own: every object's removal asks for the world.
    static World& Get() {
        if (instance_ == nullptr) [[unlikely]]
            return Create();
        return *instance_;
    }

    // --- identity
    void Register(Object* object);
    void Unregister(Object* object);

    // --- creation
    // A new object with a transform of `transformType` (a Transform subclass; plain when
    // nullptr), under `parent` or as a root of scene `sceneHandle` (the active scene when 0).
    // `building` objects get no lifecycle until FinishBuild.
    GameObject* CreateObject(std::string name, const TypeInfo* transformType, Transform* parent, bool building,
                             int sceneHandle = 0);
    Component* AttachComponent(GameObject* object, const TypeInfo& type, bool runLifecycle);
    // Ends the assembly of a tree made with building objects and activates it if it is
    // active in the hierarchy.
    void FinishBuild(GameObject* root);
    GameObject* BuildTree(const nlohmann::json& node, Transform* parent, int sceneHandle, ReadContext& context);
    GameObject* BuildFromPlan(const TemplatePlan::Node& node, Transform* parent, int sceneHandle, ReadContext& context);
    // The list of root trees of a scene description ({"roots": [...]} or a bare array), or
    // nullptr when it has none.
    static const nlohmann::json* SceneRootsOf(const nlohmann::json& description);
    // Builds the root trees (those `accept` takes, all when it is empty) into the scene,
    // resolves references across them, then wakes them root by root. The built roots.
    std::vector<ObjectId> BuildSceneRoots(const nlohmann::json& roots, int sceneHandle,
                                          const std::function<bool(const nlohmann::json&)>& accept);
    // Before waking, the root is placed at the world position / rotation when given.
    GameObject* CopyTree(const GameObject* original, Transform* parent, const Vector3* position = nullptr,
                         const Quaternion* rotation = nullptr);

    // --- lifecycle
    void Wake(Component* component);
    void Enable(Component* component);
    void Disable(Component* component);
    // `object` became active in the hierarchy / stopped being so.
    void ActivateSubtree(GameObject* object);
    void DeactivateSubtree(GameObject* object);
    void SetParent(Transform* child, Transform* parent, bool worldPositionStays);

    // --- destruction
    void RequestDestroy(Object* object, float delaySeconds);
    void DestroyNow(Object* object);
    void DontDestroyOnLoad(GameObject* object);

    // --- frame steps
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunEndOfFrame();
    void RunTimedDestroys();
    void RunDeferredDestroys();
    // Takes the roots a large batch of deferred destroys will free off their scenes' lists
    // in one pass, instead of a scan of the list for each.
    void DetachDeferredRoots();
    // Asks for the memory of the trees of deferredDestroys_[from, to) ahead of their destruction.
    void WarmDeferredDestroys(std::size_t from, std::size_t to);
    void AdvanceSceneOperations();
    // Components enabled on active objects, in hierarchy order of the loaded scenes.
    std::vector<Handle<Component>> ActiveComponents() const;

    // The base Component::Update / LateUpdate / OnEndOfFrame ran: the class has none.
    void DropFromUpdate(Component* component);
    void DropFromLateUpdate(Component* component);
    void DropFromEndOfFrame(Component* component);
    void DropFromWillRender(Component* component);
    // The components that may want OnWillRenderObject, in order of first enable (holes are
    // nullptr; dropping during a walk of the list is safe).
    const std::vector<Component*>& WillRenderComponents();

    // --- scenes
    struct SceneData {
        int handle = 0;
        std::string name;
        std::vector<Transform*> roots;
        // Beside each of `roots`, its game object's id: a search of the list by mark reads
        // the ids in a row instead of each root's own memory. Kept in step by World alone.
        std::vector<ObjectId> rootIds;
        bool persistent = false;
    };
    SceneData* FindScene(int handle);
    SceneData& ActiveSceneForNewRoots();
    SceneData& CreateSceneData(std::string name);
    const std::vector<std::unique_ptr<SceneData>>& scenes() const { return scenes_; }
    SceneData& persistentScene() { return persistent_; }
    int activeScene = 0;
    void RemoveRoot(Transform* root);
    void AddRoot(Transform* root, SceneData& scene, int index = -1);
    // Moves a root to `index` (clamped) of its scene's list.
    void SetRootIndex(Transform* root, int index);
    void SetSceneOfSubtree(GameObject* object, int sceneHandle);

    struct SceneOperation {
        std::shared_ptr<AsyncOperation> operation;
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        nlohmann::json description;
        int sceneHandle = 0;  // unloads
        int frames = 0;
        bool unusedAssets = false;
    };
    std::vector<SceneOperation> sceneOperations;
    int loadFrames = 3;
    std::vector<std::shared_ptr<ISceneSource>> sceneSources;
    struct Listener {
        int id;
        std::function<void(const std::string&)> unloaded;
        std::function<void(Scene, LoadSceneMode)> loaded;
        std::function<void()> unusedAssets;
    };
    std::vector<Listener> listeners;
    int nextListenerId = 1;
    void DestroyRootsOf(SceneData& scene);
    void UnloadSceneNow(int handle);
    void CompleteLoad(SceneOperation& operation);

    // Destroys every object of every scene and forgets the scenes (Player shutdown).
    void DestroyEverything();

    RoutineScheduler routines;

private:
    World();
    void DestroyGameObject(GameObject* object);
    void DestroyComponent(Component* component);
    // A component its destruction owes nothing but its flags: no OnDisable or OnDestroy of
    // its own (transforms get neither) and no routine running.
    static bool QuietAtDestruction(const Component& component);
    void FreeGameObject(GameObject* object);
    // Closes the holes freed objects left in `objects_`.
    void CompactObjects();
    void AddToLists(Component* component);
    void RemoveFromLists(Component* component);

    std::uint32_t freeSlot_ = 0;
    int nextInstanceId_ = 1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Entries of `objects_` freed since its last compaction (nullptr).
    std::size_t objectHoles_ = 0;

    std::vector<Component*> updateList_;
    std::vector<Component*> lateUpdateList_;
    std::vector<Component*> endOfFrameList_;
    std::vector<Component*> willRenderList_;
    std::size_t willRenderHoles_ = 0;
    std::size_t updateHoles_ = 0;
    std::size_t lateUpdateHoles_ = 0;
    std::size_t endOfFrameHoles_ = 0;
    std::vector<ObjectId> startQueue_;
    std::vector<ObjectId> startScratch_;

    struct TimedDestroy {
        ObjectId id;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<ObjectId> deferredDestroys_;
    // The batch being warmed, one level of its trees and the next (kept for the next batch).
    std::vector<Object*> warmRoots_;
    std::vector<GameObject*> warmLevel_;
    std::vector<GameObject*> warmNextLevel_;
    // Where each root game object stands, a mark per slot index (so the many lookups of a
    // farm's teardown are array reads, not hashing): on a scene's list, on it with its
    // destruction asked for (noted when asked, while the caller has the object at hand), or
    // taken off by DetachDeferredRoots until its destruction.
    enum RootMark : std::uint8_t { kNotRoot = 0, kRootListed = 1, kRootLeaving = 2, kRootDetached = 3 };
    std::vector<std::uint8_t> rootMarks_;
    std::size_t leavingCount_ = 0;
    std::size_t detachedCount_ = 0;
    // The roots taken off, in their lists' order.
    std::vector<ObjectId> detachedRoots_;
    void SetRootMark(std::uint32_t index, RootMark mark);
    // Puts `root` at the end of `scene`'s list without the checks of AddRoot.
    void ListRoot(Transform* root, SceneData& scene, RootMark mark);
    // An object of a tree being destroyed: its components owed a callback (not the quiet
    // ones) are `componentCount` ids of the component list from `firstComponent`;
    // `deactivated` when the destruction took it out of the active hierarchy (it owes those
    // components' OnDisable).
    struct DoomedObject {
        ObjectId object;
        std::uint32_t firstComponent;
        std::uint32_t componentCount;
        bool deactivated;
    };
    // Scratch lists for destruction, reused so tearing down one object costs no allocation
    // of its own; a callback that destroys more while one is in use takes another.
    std::vector<std::vector<ObjectId>> idScratch_;
    std::vector<std::vector<DoomedObject>> subtreeScratch_;
    // Objects made so far: a destruction whose callbacks made none has no newcomers under
    // its tree to look for (nothing can be moved under a tree being destroyed).
    std::uint64_t objectsMade_ = 0;
    template <typename T>
    struct Lease {
        explicit Lease(std::vector<std::vector<T>>& from) : pool(from) {
            if (pool.empty()) return;
            items = std::move(pool.back());
            pool.pop_back();
        }
        ~Lease() {
            items.clear();
            pool.push_back(std::move(items));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<std::vector<T>>& pool;
        std::vector<T> items;
    };

    static World& Create();
    static inline World* instance_ = nullptr;

    std::vector<std::unique_ptr<SceneData>> scenes_;
    SceneData persistent_;
    int nextSceneHandle_ = 2;
};

}  // namespace tolvan::engine
