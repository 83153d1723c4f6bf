#pragma once

// What moving and stashing work on: a placed object that can be shown at another tile,
// hidden while its preview is dragged, and told when a move starts and ends.

#include <cstdint>

#include "engine/math/Math.h"

namespace tolvan {

class BuildingDesc;
class ObjView;

enum class BuildingPlacementDoneEvent : int32_t {
    OnlyMovedAndDone = 0,
    RotatedAndOldBuildingReplacementImminent = 1,
    RotatedAndOldBuildingReplacementFinished = 2
};

class IMovableObject {
public:
    virtual ~IMovableObject() = default;
    virtual ObjView* TargetView() = 0;
    virtual const BuildingDesc* TargetBuildingDesc() const = 0;
    virtual void SetTilePosition(const engine::Vector2Int& tile) = 0;
    virtual void ToggleVisibility(bool visible) = 0;
    virtual void OnBeginBuildingMovement() = 0;
    virtual void OnPredictedBuildingPlacementDone(BuildingPlacementDoneEvent placementEvent) = 0;
};

}  // namespace tolvan
