#pragma once

// The camera rig's view of the level: the scene's and the adventure screen's camera assets,
// the head-up display, the kind of view an obstacle carries and whether the farmer walks.

#include "render/ICameraRigContext.h"

namespace tolvan {

class CameraRigContext : public ICameraRigContext {
public:
    std::shared_ptr<const CameraParameters> SceneCameraParameters() const override;
    std::shared_ptr<const CameraParameters> AdventureCameraParameters() const override;
    void ToggleHud(bool enable, const std::vector<std::type_index>& uiExcludes,
                   engine::Component* bubbleUiToExclude) override;
    ObstacleView ViewOn(engine::GameObject& object) const override;
    bool IsOwnFarmerMoving() const override;
};

}  // namespace tolvan
