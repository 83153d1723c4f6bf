#pragma once

// The level the object views stand in: its controller, which walks the own farmer and tells
// of the player's new actions, its camera, and the rooms of a house. The level controller and
// the rooms are scene features above the views, so the views reach them through this port:
// the scene implements it (world/scene/SceneLevel) and the client installs it
// (client/InstallPorts).

#include <functional>

#include "core/Port.h"
#include "core/events/LocalEvent.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace tolvan {

namespace engine {
class GameObject;
}

class CameraBehaviourManager;
class ObjView;

class ISceneLevel : public Port<ISceneLevel> {
public:
    static constexpr const char* PortName = "ISceneLevel";

    virtual ~ISceneLevel() = default;

    // Puts the level controller on the scene view's object and initialises it; its camera
    // behaviour manager.
    virtual engine::Handle<CameraBehaviourManager> SetUpLevel(engine::GameObject& sceneObject) = 0;
    // LevelController::MoveFarmerTo of the current level; false without one.
    virtual bool MoveFarmerTo(const engine::Vector3& destination, float destinationObjectRadius,
                              engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                              float keepDistance, bool drawPath) = 0;
    // LevelController::OnNewPlayerActionStarted of the current level; none without one.
    virtual LocalEvent<>* NewPlayerActionStarted() const = 0;
    // The current level's camera behaviour manager; none without a level or a camera.
    virtual CameraBehaviourManager* CameraManager() const = 0;
    // Once the scene is synced, a house takes the room the farmer stands in as its current one.
    virtual void SyncRooms() = 0;
};

}  // namespace tolvan
