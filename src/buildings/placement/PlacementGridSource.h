#pragma once

// The scene as a placement grid sees it, read from the registered views: the placeable
// areas open to the own player, and what blocks. Buildings block their footprint, a view
// that judges itself (NPCs, harvestables) what it says, anything else that is neither a
// character, an area, the scene nor a room the tile under it.
// Its grids wear the visual database's grid material.

#include "engine/assets/AssetRef.h"
#include "world/navigation/IPlacementGridSource.h"

namespace tolvan {

class ObjView;
struct MaterialLinks;

class PlacementGridSource : public IPlacementGridSource {
public:
    void ForEachPlaceableArea(int32_t buildingDescId, const AreaVisitor& visit) override;
    void ForEachBlockingRect(int32_t ignoredObjectId, const RectVisitor& visit) override;
    void ForEachViewOfDesc(int32_t descId, const PositionVisitor& visit) override;
    std::shared_ptr<engine::Material> GridMaterial() override;
    void PickPreview(engine::GameObject& preview) override;
    bool OnPreviewAnimationFinished(engine::GameObject& preview, std::function<void()> finished) override;

    // One of the visual database's shared materials; none while it does not load.
    static std::shared_ptr<engine::Material> LinkedMaterial(engine::AssetRef MaterialLinks::*link);

    // The tile rectangle `view` covers; false when it never blocks.
    static bool CheckBlockingView(const ObjView& view, engine::Vector2Int& objTilePosition, engine::Vector2Int& size);
};

}  // namespace tolvan
