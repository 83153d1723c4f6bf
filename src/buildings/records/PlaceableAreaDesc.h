#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "world/records/SpawnableDynamicFenceDesc.h"

namespace tolvan {

// Which player of a shared zone may build on an area.
enum class PlaceableAreaOwner : int32_t { Any = 0, Player0 = 1, Player1 = 2 };
enum class PlaceableAreaDescFilterType : int32_t { None = 0, Blacklist = 1, Whitelist = 2 };

// A rectangle of the farm grid on which buildings may stand; it may carry a fence.
class PlaceableAreaDesc : public SpawnableDynamicFenceDesc {
public:
    static void RegisterType();

    // Tiles along x and y.
    engine::Vector2Int size;
    PlaceableAreaOwner owner = PlaceableAreaOwner::Any;
    PlaceableAreaDescFilterType filterType = PlaceableAreaDescFilterType::None;
    // The list of building desc ids the filter names.
    int32_t filteredDescListDescId = 0;

    std::string ViewType() const override { return "Tolvan.PlaceableAreaView"; }
    bool IsNullModelValid() const override { return true; }
};

}  // namespace tolvan
