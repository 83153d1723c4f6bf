#pragma once

// The view of every scene that is not a farm or a house: the adventure zones, the village,
// and the fake friend's farm, which counts as a farm and not as an adventure zone.

#include "world/views/SceneView.h"

namespace tolvan {

class AdventureView : public SceneView {
public:
    using BaseView = SceneView;
    static constexpr const char* ViewClassName = "AdventureView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<AdventureView>&) {}

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;

    bool IsAdventure() const override { return SceneGroupId() != FakeFriendFarmSceneGroupId; }
    bool IsAnyFarm() const override { return SceneGroupId() == FakeFriendFarmSceneGroupId; }
};

}  // namespace tolvan
