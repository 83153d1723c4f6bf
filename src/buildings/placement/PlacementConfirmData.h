#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace tolvan {

// What a confirmed placement or move hands its caller.
struct PlacementConfirmData {
    // The building desc id when placing; the moved building's object id when moving.
    int32_t objectContextId = -1;
    int32_t buildingVariant = 0;
    // The footprint's lower-corner tile and its size.
    engine::Vector2Int tilePosition;
    engine::Vector2Int tileSize;
};

}  // namespace tolvan
