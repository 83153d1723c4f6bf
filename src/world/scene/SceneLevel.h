#pragma once

// The level of the object views, on the level controller and the rooms.

#include "world/views/ISceneLevel.h"

namespace tolvan {

class SceneLevel : public ISceneLevel {
public:
    engine::Handle<CameraBehaviourManager> SetUpLevel(engine::GameObject& sceneObject) override;
    bool MoveFarmerTo(const engine::Vector3& destination, float destinationObjectRadius,
                      engine::Handle<ObjView> destinationView, std::function<void()> onDestinationReached,
                      float keepDistance, bool drawPath) override;
    LocalEvent<>* NewPlayerActionStarted() const override;
    CameraBehaviourManager* CameraManager() const override;
    void SyncRooms() override;
};

}  // namespace tolvan
