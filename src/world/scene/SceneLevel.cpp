/*
 * Passes scene-level requests on to the LevelController and the RoomsController. The level is
 * looked up afresh in each call that needs it, so having none gives false or null.
 */
#include "world/scene/SceneLevel.h"

#include <utility>

#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "world/scene/LevelController.h"
#include "world/scene/RoomsController.h"

namespace tolvan {

engine::Handle<CameraBehaviourManager> SceneLevel::SetUpLevel(engine::GameObject& sceneObject) {
    // Init runs before the camera manager is read from the level; an existing controller is
    // reused.
    auto* level = sceneObject.GetOrAddComponent<LevelController>();
    level->Init();
    return level->cameraBehaviourManager;
}

bool SceneLevel::MoveFarmerTo(const engine::Vector3& destination, float destinationObjectRadius,
                              engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                              float keepDistance, bool drawPath) {
    LevelController* level = Game::LevelController().Get();
    // Without a level the result is false and onDestinationReached is not called.
    return level != nullptr && level->MoveFarmerTo(destination, destinationObjectRadius, std::move(destinationView),
                                                   std::move(onDestinationReached), keepDistance, drawPath);
}

LocalEvent<>* SceneLevel::NewPlayerActionStarted() const {
    LevelController* level = Game::LevelController().Get();
    // Points into the level itself, so it must not be used after the level is gone.
    return level != nullptr ? &level->OnNewPlayerActionStarted : nullptr;
}

CameraBehaviourManager* SceneLevel::CameraManager() const { return LevelController::CurrentCameraManager(); }

void SceneLevel::SyncRooms() {
    // A scene without rooms is skipped, as OnSceneSync would log an error when it finds no closest
    // room.
    if (!RoomsController::Rooms().empty()) RoomsController::OnSceneSync();
}

}  // namespace tolvan
