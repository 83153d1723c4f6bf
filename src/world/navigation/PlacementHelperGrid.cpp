// The grid's tiles: which are open ground, which are covered, and where a footprint fits.

#include "world/navigation/PlacementHelper.h"

namespace tolvan {

namespace {

IPlacementGridSource* Source() { return IPlacementGridSource::Reach("PlacementHelper"); }

}  // namespace

PlacementHelper::PlacementHelper(const engine::Vector2Int& size) {
    // The areas are gathered once, at construction, and the same list is reapplied on each later
    // move of the grid.
    TakePlaceableAreas(-1);
    Initialize(size);
}

void PlacementHelper::TakePlaceableAreas(int32_t buildingDescId) {
    if (IPlacementGridSource* source = Source())
        source->ForEachPlaceableArea(buildingDescId, [this](const PlacementAreaRect& area) {
            placeableAreaViews.push_back(area);
        });
}

void PlacementHelper::Initialize(const engine::Vector2Int& size) {
    // Negative sizes become 0, because the casts to size_t below would turn them into enormous
    // lengths.
    Size = {std::max(size.x, 0), std::max(size.y, 0)};
    WorldPosition = engine::Vector3();
    IsFree = false;
    IPlacementGridSource* source = IPlacementGridSource::Installed();
    renderObject = CreateGrid("PlacementHelper", source != nullptr ? source->GridMaterial() : nullptr, Size.x, Size.y,
                              engine::Vector3());
    // Flags lie row by row, tile (x, y) at x + y * Size.x, the same order in which CreateGridMesh
    // emits its quads; UpdateTileColors relies on that match.
    blocked.assign(static_cast<std::size_t>(Size.x) * static_cast<std::size_t>(Size.y), 0);
    colors.assign(blocked.size() * VerticesPerQuad, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

bool PlacementHelper::IsBlocked(const engine::Vector2Int& localTile) const {
    // Tiles off the grid count as blocked, which also keeps the index below in range.
    if (localTile.x < 0 || localTile.y < 0 || localTile.x >= Size.x || localTile.y >= Size.y) return true;
    return blocked[static_cast<std::size_t>(localTile.x + localTile.y * Size.x)] != 0;
}

bool PlacementHelper::ContainsPoint(const engine::Vector2Int& testPosition) const {
    return TilePosition.x <= testPosition.x && testPosition.x < TilePosition.x + Size.x &&
           TilePosition.y <= testPosition.y && testPosition.y < TilePosition.y + Size.y;
}

void PlacementHelper::UpdatePosition(const engine::Vector2Int& tilePosition) {
    if (tilePosition == TilePosition) return;
    TilePosition = tilePosition;
    WorldPosition = GetWorldPosition(tilePosition) + GroundOffset;
    if (engine::GameObject* grid = renderObject.Get()) grid->transform()->SetPosition(WorldPosition);
    // TilePosition must already hold the new value, since both steps translate world tiles into
    // local ones with it. Ground is opened first and covered second; the other way round, an area
    // would reopen the tiles under an obstacle.
    InitializeBlockedTiles();
    UpdateBlockedTiles();
    // Free means that no tile of the whole grid is blocked, which answers the placement question
    // when the grid is exactly one footprint large.
    IsFree = true;
    for (const char tile : blocked)
        if (tile != 0) IsFree = false;
    UpdateTileColors();
}

void PlacementHelper::InitializeBlockedTiles() {
    // Starting from all blocked leaves every tile outside the placeable areas closed, and
    // overlapping areas do no harm.
    std::fill(blocked.begin(), blocked.end(), 1);
    for (const PlacementAreaRect& area : placeableAreaViews) BlockInLocalSpace(area.tile, area.size, false);
}

void PlacementHelper::UpdateBlockedTiles() {
    IPlacementGridSource* source = Source();
    if (source == nullptr) return;
    source->ForEachBlockingRect(blockIgnoredView, [this](const engine::Vector2Int& tile, const engine::Vector2Int& size) {
        BlockInLocalSpace(tile, size, true);
    });
}

void PlacementHelper::BlockInLocalSpace(const engine::Vector2Int& objTilePosition, const engine::Vector2Int& objectSize,
                                        bool block) {
    // Only the part of the rectangle that overlaps the grid is walked.
    const engine::Vector2Int local = objTilePosition - TilePosition;
    // With the grid at tile 10 and 4 wide, a rectangle at tile 8 of width 3 has local x = -2, so
    // the loop runs from 0 to 1 and touches column 0 only. Without overlap the range is empty.
    const int fromX = std::max(local.x, 0);
    const int fromY = std::max(local.y, 0);
    // The sum is made in 64 bits so that a far tile plus a large size cannot overflow before it is
    // cut to the grid.
    const int toX = std::min<long long>(static_cast<long long>(local.x) + objectSize.x, Size.x);
    const int toY = std::min<long long>(static_cast<long long>(local.y) + objectSize.y, Size.y);
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) blocked[static_cast<std::size_t>(x + y * Size.x)] = block ? 1 : 0;
}

bool PlacementHelper::DoesVector2FitAtPosition(const engine::Vector2Int& position,
                                               const engine::Vector2Int& vector) const {
    // A footprint 3 wide on a grid 10 wide may start at 0 to 7. One larger than the grid makes the
    // limit negative and fails here, so the unchecked indexing below stays in range.
    if (position.x < 0 || position.x > Size.x - vector.x || position.y < 0 || position.y > Size.y - vector.y)
        return false;
    for (int dy = 0; dy < vector.y; ++dy)
        for (int dx = 0; dx < vector.x; ++dx)
            if (blocked[static_cast<std::size_t>(position.x + dx + (position.y + dy) * Size.x)] != 0) return false;
    return true;
}

bool PlacementHelper::TryFindFreePosition(const engine::Vector2Int& variantSize,
                                          engine::Vector2Int& freePosition) const {
    // This is the low corner of a centred footprint, not the middle tile: a 10x10 grid and a 3x2
    // footprint give (4, 4).
    const engine::Vector2Int centre{Size.x / 2 - variantSize.x / 2, Size.y / 2 - variantSize.y / 2};
    const int cells = Size.x * Size.y;
    for (int i = 0; i < cells; ++i) {
        const engine::Vector2Int candidate = Spiral(i) + centre;
        // Spiral cells may lie off the grid, and the fit test rejects those as well.
        if (DoesVector2FitAtPosition(candidate, variantSize)) {
            freePosition = candidate;
            return true;
        }
    }
    freePosition = {0, 0};
    return false;
}

bool PlacementHelper::TryFindNeighboringPosition(int32_t buildingDescId, const engine::Vector2Int& variantSize,
                                                 engine::Vector2Int& neighboringPosition) const {
    neighboringPosition = {0, 0};
    IPlacementGridSource* source = Source();
    if (source == nullptr) return false;
    bool found = false;
    const engine::Vector2Int v = variantSize;
    source->ForEachViewOfDesc(buildingDescId, [&](const engine::Vector3& position) {
        // The callback returns nothing and so cannot stop the walk; the flag makes later views
        // fall through, and the first match stays.
        if (found) return;
        // Subtracting the centre offset leads back to the low corner. A 2x2 building centred at
        // (2.81, 2.81) comes to 2.11, tile 3; with the grid at (1, 1), p is (2, 2) and the
        // candidates are (0, 2), (2, 0), (2, 4) and (4, 2).
        const engine::Vector2Int p = GetTilePosition(position - GetBuildingCenterOffset(v)) - TilePosition;
        const engine::Vector2Int candidates[] = {p - engine::Vector2Int(v.x, 0), p - engine::Vector2Int(0, v.y),
                                                 p + engine::Vector2Int(0, v.y), p + engine::Vector2Int(v.x, 0)};
        for (const engine::Vector2Int& candidate : candidates) {
            if (!DoesVector2FitAtPosition(candidate, v)) continue;
            neighboringPosition = candidate;
            found = true;
            return;
        }
    });
    return found;
}

}  // namespace tolvan
