#pragma once

#include <string>

#include "engine/math/Math.h"
#include "world/records/SpawnableDynamicFenceDesc.h"

namespace tolvan {

// A rectangle of the farm grid on which buildings may stand; it may carry a fence.
class PlaceableAreaDesc : public SpawnableDynamicFenceDesc {
public:
    static void RegisterType();

    // Tiles along x and y.
    engine::Vector2Int size;

    std::string ViewType() const override { return "Tolvan.PlaceableAreaView"; }
    bool IsNullModelValid() const override { return true; }
};

}  // namespace tolvan
