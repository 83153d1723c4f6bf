#pragma once

// The placement handler and the building mover as the touch routing reaches them.

#include "render/IBuildingPlacementMode.h"

namespace tolvan {

class BuildingPlacementMode : public IBuildingPlacementMode {
public:
    bool IsPlacementShown() const override;
    bool IsInPlacementMode() const override;
    bool IsPlacingOrMoving() const override;
    void StartMoveByLongPress(engine::GameObject& building) override;
    void UpdatePlacementFromScreenPosition(const engine::Vector2& screenPosition) override;
};

}  // namespace tolvan
