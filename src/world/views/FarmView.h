#pragma once

// The view of a farm scene: the farm and the house. Its owner decides whether it is the
// player's own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/FriendModule.h"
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

    // The player's own name and level in the own scene, else the owner's friend-list entry;
    // "Unknown" and -1, logged, for an owner who is not on the friend list.
    std::string OwnerName() const;
    int32_t OwnerLevel() const;
    // The owner's friend-list entry, looked up on first use; none in the own scene and for an
    // owner who is not a friend.
    const std::optional<protocol::FriendModule>& Owner() const;

    int64_t OwnerId = 0;

private:
    mutable std::optional<protocol::FriendModule> owner;
    mutable bool ownerLookedUp = false;
};

}  // namespace tolvan
