#pragma once

// The square tile lattice of the farm (tiles of 0.7 world units on the ground plane) and
// the grid of one placement or move on it. The lattice functions are static and pure; a
// grid instance covers a rectangle of tiles, knows which of them are blocked, shows them
// as a coloured tile mesh with an optional preview of the building, and finds spots where
// a footprint fits. What stands where comes from the installed IPlacementGridSource.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "world/navigation/IPlacementGridSource.h"

namespace tolvan {

namespace engine {
class Animator;
class Material;
class Mesh;
}  // namespace engine

class PlacementHelper {
public:
    static constexpr float TileSize = 0.7f;
    static constexpr int VerticesPerQuad = 4;
    static constexpr int IndicesPerQuad = 6;
    static constexpr engine::Color FreeColor{0.0f, 1.0f, 0.0f, 0.5f};
    static constexpr engine::Color BlockedColor{1.0f, 0.0f, 0.0f, 1.0f};
    // Grids float this far above the ground.
    static const engine::Vector3 GroundOffset;
    // True only while a preview model is being created, so that what comes to life inside
    // it knows it is a preview.
    static inline bool IsInitializingPreviewBuilding = false;

    // --- the lattice ---
    static engine::Vector2Int GetTilePosition(const engine::Vector3& position);
    // A little inside the tile so rounding never lands on the neighbour.
    static engine::Vector3 GetWorldPosition(const engine::Vector2Int& tile);
    static engine::Vector3 GetBuildingCenterOffset(const engine::Vector2Int& size);
    // Half a tile less than the centre offset: a view's tile, taken from its position minus
    // this, tolerates half a tile of error.
    static engine::Vector3 GetBlockingCenterOffset(const engine::Vector2Int& size);
    static engine::Vector3 GetWorldPositionWithOffset(const engine::Vector2Int& tile, const engine::Vector2Int& size);
    static engine::Vector3 GetBuildingCenterPosition(const engine::Vector3& unalignedWorldspacePosition,
                                                     const engine::Vector2Int& size);
    // What aligns a grid placed at an arbitrary position with the lattice.
    static engine::Vector3 ComputeTileOffsetAt(const engine::Vector3& position);
    // The n-th cell of a square spiral around (0, 0): ring r holds the 8r cells at Chebyshev
    // distance r, starting at (1 - r, -r) and running along y = -r, x = r, y = r, x = -r.
    static engine::Vector2Int Spiral(int n);

    // Tells farmers and the companion to leave the footprint a building is put on.
    static void SendEveryoneEscapeFromAreaEvent(int32_t buildingDescId, const engine::Vector2Int& tilePosition,
                                                const engine::Vector2Int& tileSize);

    // --- grid objects ---
    static engine::GameObject* CreateGrid(const std::string& name, std::shared_ptr<engine::Material> material,
                                          int sizeX, int sizeY, const engine::Vector3& tileOffset);
    static std::shared_ptr<engine::Mesh> CreateGridMesh(int sizeX, int sizeY, const engine::Vector3& tileOffset);

    // A search grid: every placeable area is open ground for it.
    explicit PlacementHelper(const engine::Vector2Int& size);
    // The grid of one building: the areas that take `buildingDescId` are open ground, and a
    // copy of `modelPrototype` (when given) stands on it as the preview.
    PlacementHelper(int32_t buildingDescId, const engine::Vector2Int& variantSize, const engine::Template* modelPrototype,
                    bool disableCollidersOnPreview);
    PlacementHelper(int32_t buildingDescId, const engine::Vector2Int& variantSize, const engine::GameObject* modelPrototype,
                    bool disableCollidersOnPreview);
    ~PlacementHelper();
    PlacementHelper(const PlacementHelper&) = delete;
    PlacementHelper& operator=(const PlacementHelper&) = delete;

    engine::Vector2Int Size;
    engine::Vector2Int TilePosition;
    engine::Vector3 WorldPosition;
    bool IsFree = false;

    engine::GameObject* BuildingPreview() const { return buildingPreview.Get(); }
    engine::GameObject* RenderObject() const { return renderObject.Get(); }
    bool IsBlocked(const engine::Vector2Int& localTile) const;
    const std::vector<engine::Color>& Colors() const { return colors; }

    void SetupFeedbackAnimations();
    void Destroy();
    void DestroyImmediate();
    void PickBuilding();
    void SetVisibility(bool visible);
    void SetBlockIgnoredView(int32_t objectId) { blockIgnoredView = objectId; }
    bool ContainsPoint(const engine::Vector2Int& testPosition) const;
    void UpdatePosition(const engine::Vector2Int& tilePosition);
    bool DoesVector2FitAtPosition(const engine::Vector2Int& position, const engine::Vector2Int& vector) const;
    // A local tile (relative to TilePosition) where a footprint of `variantSize` fits,
    // walking the spiral out from the grid's centre; false and (0, 0) when none does.
    bool TryFindFreePosition(const engine::Vector2Int& variantSize, engine::Vector2Int& freePosition) const;
    // A local tile beside a building of the same desc (left, below, above, right of it).
    bool TryFindNeighboringPosition(int32_t buildingDescId, const engine::Vector2Int& variantSize,
                                    engine::Vector2Int& neighboringPosition) const;

private:
    void Initialize(const engine::Vector2Int& size);
    void TakePlaceableAreas(int32_t buildingDescId);
    void CreatePreview(engine::GameObject* copy, const engine::Vector2Int& size, bool disableCollidersOnPreview);
    void InitializeBlockedTiles();
    void UpdateBlockedTiles();
    void BlockInLocalSpace(const engine::Vector2Int& objTilePosition, const engine::Vector2Int& objectSize, bool block);
    void UpdateTileColors();

    std::vector<char> blocked;
    std::vector<engine::Color> colors;
    std::vector<PlacementAreaRect> placeableAreaViews;
    engine::Handle<engine::GameObject> renderObject;
    engine::Handle<engine::GameObject> buildingPreview;
    std::shared_ptr<engine::Mesh> gridMesh;
    bool waitForAnimationToClose = false;
    bool destroyed = false;
    int32_t blockIgnoredView = -1;
    // Destroy() handed the grid object to the landing animation's end.
    bool landing = false;
};

}  // namespace tolvan
