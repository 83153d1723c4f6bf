#include "world/navigation/PlacementHelper.h"

#include <cmath>

namespace tolvan {

engine::Vector2Int PlacementHelper::GetTilePosition(const engine::Vector3& position) {
    return {static_cast<int>(std::floor(position.x / TileSize)), static_cast<int>(std::floor(position.z / TileSize))};
}

engine::Vector3 PlacementHelper::GetWorldPosition(const engine::Vector2Int& tile) {
    return {static_cast<float>(tile.x) * TileSize + 0.01f, 0.0f, static_cast<float>(tile.y) * TileSize + 0.01f};
}

engine::Vector2Int PlacementHelper::Spiral(int n) {
    if (n <= 0) return {0, 0};
    // Ring r holds the cells (2r - 1)^2 .. (2r + 1)^2 - 1.
    int r = static_cast<int>((std::sqrt(static_cast<double>(n)) + 1.0) / 2.0);
    while ((2 * r + 1) * (2 * r + 1) <= n) ++r;
    while (r > 1 && (2 * r - 1) * (2 * r - 1) > n) --r;
    int k = n - (2 * r - 1) * (2 * r - 1);  // 0 .. 8r - 1 within the ring
    const int side = 2 * r;
    if (k < side) return {1 - r + k, -r};
    k -= side;
    if (k < side) return {r, 1 - r + k};
    k -= side;
    if (k < side) return {r - 1 - k, r};
    k -= side;
    return {-r, r - 1 - k};
}

}  // namespace tolvan
