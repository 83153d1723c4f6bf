/*
 * Turns the spawn of a scene object into a scene that can be played. Awake publishes the view on
 * Game, then OnSpawn finds the scene group and calls SetUpScene, which fills the Game slots for
 * camera, pointer input and navigation; OnSceneSyncCompleted adds the second HUD step and the
 * rooms. Level, HUD and mood are reached through interfaces, and a step whose interface is null is
 * skipped. Event prefabs take a separate path and are remembered by event id.
 */
#include "world/views/SceneView.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "net/ServerAnnouncementManager.h"
#include "net/time/ServerTime.h"
#include "protocol/SceneSpawnModule.h"
#include "render/CameraController.h"
#include "render/PointerInputController.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/IAssetLoadingScreen.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ISceneHud.h"
#include "world/views/ISceneMood.h"
#include "world/views/ISceneLevel.h"
#include "world/views/IWorldObjectWindows.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/ResDropObjView.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/records/SceneDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void SceneView::Awake() {
    ObjView::Awake();
    // Set on waking, so code that runs during the spawn, such as a drop asking whether it lies on
    // a farm, can already reach the scene.
    Game::GameLevel() = this;
    CreationServerTime = ServerTime::GetCurrentServerTime();
}

void SceneView::OnDestroy() { ObjView::OnDestroy(); }

const SceneDesc* SceneView::Desc() const { return dynamic_cast<const SceneDesc*>(ObjDesc.get()); }

// The adventure screen is the default for scene kinds that do not override this. The pointer leads
// into the front end's visual database, so it should not be kept longer than that.
const LevelScreen* SceneView::ScreenSetup() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? &frontEnd->VisualDB().AdventureScreen : nullptr;
}

const engine::Template* SceneView::CameraBundleTemplate() const {
    const LevelScreen* screen = ScreenSetup();
    return screen != nullptr ? &screen->CameraBundleLinker : nullptr;
}

void SceneView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    ObjView::OnSpawn(state);
    if (const auto* spawn = protocol::moduleCast<protocol::SceneSpawnModule>(&state)) {
        CreationTime = spawn->creationTime;
    } else {
        engine::Debug::LogErrorFormat("SceneView {}: spawned by a {}, not a SceneSpawnModule", ObjectId,
                                      state.getClassInfo().name);
    }
    const SceneDesc* desc = Desc();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (desc != nullptr && frontEnd != nullptr) {
        SceneGroupDesc_ = frontEnd->DesignDB().GetById<::tolvan::SceneGroupDesc>(desc->parentSceneGroupDescId);
    }
    // A missing scene record, front end or group record all end here. SceneGroupId then stays 0,
    // so IsVillage answers false.
    if (SceneGroupDesc_ == nullptr) {
        engine::Debug::LogError("SceneView: no scene group record for the scene " +
                                (desc != nullptr ? desc->name : std::string("(no scene record)")));
    }
    // Runs even after the errors above, so a scene with incomplete data still gets its camera and
    // input.
    SetUpScene();
}

void SceneView::SetUpScene() {
    engine::GameObject* object = gameObject();
    ISceneLevel* level = ISceneLevel::Reach("SceneView");
    // Without a level interface the handle is empty, and the camera controller below is given an
    // empty manager.
    const engine::Handle<CameraBehaviourManager> cameraManager =
        level != nullptr ? level->SetUpLevel(*object) : engine::Handle<CameraBehaviourManager>();
    auto* camera = object->GetOrAddComponent<CameraController>();
    camera->cameraManager = cameraManager;
    Game::CameraController() = camera;
    Game::PointerInputController() = object->GetOrAddComponent<PointerInputController>();
    if (ISceneHud* hud = ISceneHud::Reach("SceneView.SetUpScene")) hud->Create(*this);
    Game::ServerAnnouncementManager().RefreshAnnouncement();
    Game::NavMeshHelper() = std::make_shared<NavMeshHelper>();
    if (ISceneMood* mood = ISceneMood::Reach("SceneView.SetUpScene")) mood->CreateForScene();
    if (UiManager* ui = Game::UI().Get()) {
        // The sorting is put off by a frame. The action captures nothing and reaches for the HUD
        // again when it runs, so it holds no pointer that could have gone stale by then.
        ui->AddFrameDelayedAction(
            [] {
                if (ISceneHud* hud = ISceneHud::Reach("SceneView.SetUpScene")) hud->SortMenus();
            },
            1, true);
    }
}

void SceneView::OnSceneSyncCompleted() {
    ObjView::OnSceneSyncCompleted();
    if (ISceneHud* hud = ISceneHud::Reach("SceneView.OnSceneSyncCompleted")) hud->CreateAfterSync(*this);
    if (ISceneLevel* level = ISceneLevel::Reach("SceneView")) level->SyncRooms();
}

void SceneView::OnRemove() {
    ObjView::OnRemove();
    // Listeners receive a handle rather than a raw pointer, so one that stores it can later tell
    // that the view is gone.
    Game::EventBus().Post<TolvanEvent::SceneRemoved>(engine::Handle<SceneView>(this));
}

// Matches the active ids against the scene's entries, with the entries marked NoActiveEvent as the
// fallback. With entries for 7 and NoActiveEvent, the active list {7} spawns only the first, while
// {9} or an empty list spawns only the second.
void SceneView::SpawnActiveEventPrefabs(std::span<const int32_t> activeEventDescIds) {
    const SceneDesc* desc = Desc();
    if (desc == nullptr) return;
    bool spawned = false;
    for (int32_t active : activeEventDescIds) {
        for (const SceneEventData& sceneEvent : desc->events) {
            if (sceneEvent.eventDescId != active) continue;
            SpawnEventPrefab(sceneEvent);
            // A match counts even when its entry has no prefab, so such an event leaves the scene
            // without the fallback objects.
            spawned = true;
        }
    }
    if (spawned) return;
    for (const SceneEventData& sceneEvent : desc->events) {
        if (sceneEvent.eventDescId == SceneEventData::NoActiveEvent) SpawnEventPrefab(sceneEvent);
    }
}

void SceneView::SpawnEventPrefab(const SceneEventData& sceneEvent) {
    // Returns before the duplicate test and leaves no mark in the map, so an entry without a
    // prefab does not block a later one with the same id.
    if (sceneEvent.eventPrefab.empty()) return;
    // The map allows one prefab per event id. A second entry or a repeated call with that id is
    // logged and the first instance stays.
    if (activeEventPrefabs.contains(sceneEvent.eventDescId)) {
        engine::Debug::LogError(
            "Duplicated event! The same event is running multiple times. This can result in duplicated spawners!");
        return;
    }
    activeEventPrefabs[sceneEvent.eventDescId] = sceneEvent.eventPrefab.Instantiate(transform());
}

bool SceneView::IsSceneCurrentlyLoaded(std::string_view sceneName) {
    for (const engine::Scene& scene : engine::SceneManager::GetLoadedScenes()) {
        if (scene.name() == sceneName) return true;
    }
    return false;
}

bool SceneView::HasResourceDropsOnGround() { return ObjViewRegistry::Instance().HasViewOfType<ResDropObjView>(); }

void SceneView::CreateHelpAndSupportPopup() {
    if (IWorldObjectWindows* windows = IWorldObjectWindows::Reach("SceneView")) windows->CreateHelpAndSupportPopup();
}

void SceneView::OnReconnect() {
    if (IAssetLoadingScreen* screen = IAssetLoadingScreen::Reach("SceneView")) screen->Hide();
}

}  // namespace tolvan
