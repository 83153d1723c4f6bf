#pragma once

// The placement grid: square tiles of 0.7 world units on the ground plane.

#include "engine/math/Math.h"

namespace tolvan {

class PlacementHelper {
public:
    static constexpr float TileSize = 0.7f;

    PlacementHelper() = delete;

    static engine::Vector2Int GetTilePosition(const engine::Vector3& position);
    // A little inside the tile so rounding never lands on the neighbour.
    static engine::Vector3 GetWorldPosition(const engine::Vector2Int& tile);
    // The n-th cell of a square spiral around (0, 0): ring r holds the 8r cells at Chebyshev
    // distance r, starting at (1 - r, -r) and running along y = -r, x = r, y = r, x = -r.
    static engine::Vector2Int Spiral(int n);
};

}  // namespace tolvan
