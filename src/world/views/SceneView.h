#pragma once

// The view of the object that stands for the current scene. It becomes `Game.GameLevel`
// when it wakes and sets the scene up when it spawns: the level controller with the scene
// kind's cameras, the camera and pointer-input controllers, the head-up display of its
// kind, the navigation-mesh helper and the scene's event objects. Its kind operations are
// what the rest of the client asks to decide what is allowed.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "world/views/ObjView.h"
#include "world/records/SceneEventData.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan::engine {
class GameObject;
class Template;
}  // namespace tolvan::engine

namespace tolvan {

class SceneDesc;
struct LevelScreen;

class SceneView : public ObjView {
public:
    using BaseView = ObjView;
    static constexpr const char* ViewClassName = "SceneView";

    // Well-known scene groups.
    static constexpr int32_t OwnFarmSceneGroupId = 210001;
    static constexpr int32_t FirstForestSceneGroupId = 210006;
    static constexpr int32_t VillageSceneGroupId = 210017;
    static constexpr int32_t FakeFriendFarmSceneGroupId = 210018;
    static constexpr int32_t HouseSceneGroupId = 210019;

    static void RegisterHandlers(ObjViewHandlers::Registrar<SceneView>&) {}

    void Awake() override;
    void OnDestroy() override;
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnSceneSyncCompleted() override;
    void OnRemove() override;

    // The spawn steps that set the scene up (steps 3 to 8 of the spawn).
    void SetUpScene();

    virtual bool IsMyScene() const { return false; }
    virtual bool IsAdventure() const { return false; }
    virtual bool IsAnyFarm() const { return false; }
    virtual bool IsAnyHouse() const { return false; }
    // The camera set-up of the scene's kind, from the visual database; nullptr without one.
    virtual const LevelScreen* ScreenSetup() const;
    // Its camera rig template; nullptr without a set-up.
    const engine::Template* CameraBundleTemplate() const;

    // The desc as a scene, nullptr when it is none.
    const SceneDesc* Desc() const;
    bool IsFriendsFarm() const { return IsAnyFarm() && !IsMyScene(); }
    bool IsVillage() const { return SceneGroupId() == VillageSceneGroupId; }
    // Whether one of the engine's loaded scenes has that name.
    static bool IsSceneCurrentlyLoaded(std::string_view sceneName);
    // Whether a resource drop lies in the scene, waiting to be picked up.
    static bool HasResourceDropsOnGround();
    // Creates the help-and-support popup ahead of its first open (hidden, kept).
    void CreateHelpAndSupportPopup();
    // Back on the server after a lost connection: the loading screen goes.
    void OnReconnect();
    // The scene group's id, 0 before the spawn found it.
    int32_t SceneGroupId() const { return SceneGroupDesc_ != nullptr ? SceneGroupDesc_->id : 0; }

    // Spawns the event objects of the active events, in order; the entries without an event
    // (id -1) when none matched.
    void SpawnActiveEventPrefabs(std::span<const int32_t> activeEventDescIds);
    void SpawnEventPrefab(const SceneEventData& sceneEvent);

    std::shared_ptr<::tolvan::SceneGroupDesc> SceneGroupDesc_;
    // `creationTime` of the spawn message (server ms).
    int64_t CreationTime = 0;
    // Server time (ms) at which the view woke; travel reports how long the scene lived.
    int64_t CreationServerTime = 0;
    std::map<int32_t, engine::Handle<engine::GameObject>> activeEventPrefabs;
};

}  // namespace tolvan
