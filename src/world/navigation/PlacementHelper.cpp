/*
 * Converts between world positions and tile indices, where a tile's y runs along world z. The
 * conversions build on each other: a position is floored to its tile, the tile gives a point just
 * inside its low corner, and a centre offset leads from there to the middle of a footprint. No
 * function here touches grid state, so callers need no instance. Only the escape event reaches
 * outside, through the log and the game's event bus.
 */
#include "world/navigation/PlacementHelper.h"

#include <cmath>
#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EveryoneEscapeFromAreaEventData.h"
#include "engine/app/Log.h"

namespace tolvan {

const engine::Vector3 PlacementHelper::GroundOffset{0.0f, 0.1f, 0.0f};

engine::Vector2Int PlacementHelper::GetTilePosition(const engine::Vector3& position) {
    // Floor keeps tiles even across zero: x = -0.1 gives tile -1, where a plain cast would give 0
    // and make tile 0 twice as wide.
    return {static_cast<int>(std::floor(position.x / TileSize)), static_cast<int>(std::floor(position.z / TileSize))};
}

engine::Vector3 PlacementHelper::GetWorldPosition(const engine::Vector2Int& tile) {
    return {static_cast<float>(tile.x) * TileSize + 0.01f, 0.0f, static_cast<float>(tile.y) * TileSize + 0.01f};
}

engine::Vector3 PlacementHelper::GetBuildingCenterOffset(const engine::Vector2Int& size) {
    return {static_cast<float>(size.x) * 0.5f * TileSize, 0.0f, static_cast<float>(size.y) * 0.5f * TileSize};
}

engine::Vector3 PlacementHelper::GetBlockingCenterOffset(const engine::Vector2Int& size) {
    return {static_cast<float>(size.x - 1) * 0.5f * TileSize, 0.0f, static_cast<float>(size.y - 1) * 0.5f * TileSize};
}

engine::Vector3 PlacementHelper::GetWorldPositionWithOffset(const engine::Vector2Int& tile,
                                                            const engine::Vector2Int& size) {
    return GetWorldPosition(tile) + GetBuildingCenterOffset(size);
}

engine::Vector3 PlacementHelper::GetBuildingCenterPosition(const engine::Vector3& unalignedWorldspacePosition,
                                                           const engine::Vector2Int& size) {
    return GetWorldPosition(GetTilePosition(unalignedWorldspacePosition)) + GetBuildingCenterOffset(size);
}

engine::Vector3 PlacementHelper::ComputeTileOffsetAt(const engine::Vector3& position) {
    // The height is cancelled too, so the aligned grid ends at y = 0.1 whatever position.y was.
    return GetWorldPosition(GetTilePosition(position)) - position + GroundOffset;
}

void PlacementHelper::SendEveryoneEscapeFromAreaEvent(int32_t buildingDescId, const engine::Vector2Int& tilePosition,
                                                      const engine::Vector2Int& tileSize) {
    engine::Debug::Log("SendEveryoneEscapeFromAreaEvent: DescId: " + std::to_string(buildingDescId));
    const float w = TileSize * static_cast<float>(tileSize.x);
    const float h = TileSize * static_cast<float>(tileSize.y);
    // Half the diagonal makes the circle reach the footprint's corners: 2x2 tiles measure 1.4 by
    // 1.4, giving a radius of about 0.99.
    Game::EventBus().Post<TolvanEvent::EveryoneEscapeFromArea>(EveryoneEscapeFromAreaEventData(
        GetWorldPositionWithOffset(tilePosition, tileSize), std::sqrt(w * w + h * h) * 0.5f));
}

engine::Vector2Int PlacementHelper::Spiral(int n) {
    if (n <= 0) return {0, 0};
    // The ring is found in single precision, as every client must find the same one.
    const int k = static_cast<int>(std::floor((std::sqrt(static_cast<float>(n)) - 1.0f) * 0.5f));
    const int r = k + 1;
    // Ring r ends at n = 4r(r + 1), where the modulo wraps q to 0 and yields the corner (-r, -r):
    // n = 8 gives (-1, -1), n = 9 opens ring 2 at (-1, -2).
    const int q = (n - 4 * k * (k + 1)) % (8 * r);
    switch (q / (2 * r)) {
        case 0: return {q - r, -r};
        case 1: return {r, q - 3 * r};
        case 2: return {5 * r - q, r};
        default: return {-r, 7 * r - q};
    }
}

}  // namespace tolvan
