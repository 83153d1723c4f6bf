#pragma once

// The view of a farm scene: the farm and the house. Its owner decides whether it is the
// player's own.

#include <cstdint>
#include <memory>
#include <string>

#include "world/views/SceneView.h"

namespace tolvan {

class FarmView : public SceneView {
public:
    using BaseView = SceneView;
    static constexpr const char* ViewClassName = "FarmView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<FarmView>&) {}

    // Takes the owner from the FarmSpawnModule, then spawns the scene and its active events.
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;

    // Places the fences of the scene's fenced areas once the scene is complete.
    void OnSceneSyncCompleted() override;

    bool IsMyScene() const override;
    bool IsAnyFarm() const override { return SceneGroupId() == OwnFarmSceneGroupId; }
    bool IsAnyHouse() const override { return SceneGroupId() == HouseSceneGroupId; }
    // The house's set-up in a house, else the farm's.
    const LevelScreen* ScreenSetup() const override;

    int64_t OwnerId = 0;
};

}  // namespace tolvan
