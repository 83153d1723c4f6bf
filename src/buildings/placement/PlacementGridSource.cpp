/*
 * Answers a placement grid's questions by walking the registry of object views on each call, so
 * the answers follow the scene as it stands and nothing is cached. CheckBlockingView decides for
 * one view whether it blocks and which tiles it covers, and ForEachBlockingRect applies it to the
 * whole registry. The remaining methods lend the grid its material and drive the preview's
 * components.
 */
#include "buildings/placement/PlacementGridSource.h"

#include "avatars/ActorView.h"
#include "buildings/BuildingView.h"
#include "buildings/PlaceableAreaView.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "engine/math/Transform.h"
#include "render/AnimationEventProxy.h"
#include "render/world/Draggable3D.h"
#include "world/navigation/PlacementHelper.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/RoomView.h"
#include "world/visual/MaterialAsset.h"
#include "world/visual/VisualDB.h"
#include "world/views/IPlacementBlocker.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

// A negative buildingDescId skips the availability test, so -1 visits each area that has a desc;
// from 0 up, only areas available for that building are visited.
void PlacementGridSource::ForEachPlaceableArea(int32_t buildingDescId, const AreaVisitor& visit) {
    for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
        const PlaceableAreaView* area = handle.As<PlaceableAreaView>().Get();
        const PlaceableAreaDesc* desc = area != nullptr ? area->AreaDesc() : nullptr;
        if (desc == nullptr || (buildingDescId >= 0 && !area->IsAvailable(buildingDescId))) continue;
        visit({PlacementHelper::GetTilePosition(area->Position()), desc->size});
    }
}

// The order of the tests matters: kinds that never block leave first, then buildings and sites,
// then views that judge themselves, and the rest take one tile. The out values are meant to be
// read only when this returns true, since size may already be written on false.
bool PlacementGridSource::CheckBlockingView(const ObjView& view, engine::Vector2Int& objTilePosition,
                                            engine::Vector2Int& size) {
    if (dynamic_cast<const ActorView*>(&view) != nullptr || dynamic_cast<const PlaceableAreaView*>(&view) != nullptr ||
        dynamic_cast<const SceneView*>(&view) != nullptr || dynamic_cast<const RoomView*>(&view) != nullptr)
        return false;
    size = {1, 1};
    const auto* site = dynamic_cast<const ConstructionSiteView*>(&view);
    const auto* building = dynamic_cast<const BuildingView*>(&view);
    if (site != nullptr || building != nullptr) {
        // A building knows its variant, while a site looks it up in the building it is to become.
        // If none is found the size stays 1 by 1; a variant of 3 by 2 gives {3, 2}.
        const BuildingVariant* variant = building != nullptr ? building->Variant()
                                         : site->Building() != nullptr ? site->Building()->GetVariant(site->BuildingVariantId)
                                                                       : nullptr;
        if (variant != nullptr) size = variant->size;
        // The view's position is the middle of its footprint, so the offset for this size is taken
        // off first to get the lower-corner tile.
        objTilePosition = PlacementHelper::GetTilePosition(view.Position() - PlacementHelper::GetBlockingCenterOffset(size));
        return true;
    }
    if (const auto* blocker = dynamic_cast<const IPlacementBlocker*>(&view)) {
        int32_t side = 1;
        if (!blocker->GetPlacementBlockingSide(side)) return false;
        size = {side, side};
        objTilePosition = PlacementHelper::GetTilePosition(view.Position() - PlacementHelper::GetBlockingCenterOffset(size));
        return true;
    }
    objTilePosition = PlacementHelper::GetTilePosition(view.Position());
    return true;
}

void PlacementGridSource::ForEachBlockingRect(int32_t ignoredObjectId, const RectVisitor& visit) {
    for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
        const ObjView* view = handle.Get();
        // Leaving out one id lets a building that is being moved not block its own tiles.
        if (view == nullptr || objId == ignoredObjectId) continue;
        engine::Vector2Int tile;
        engine::Vector2Int size;
        if (CheckBlockingView(*view, tile, size)) visit(tile, size);
    }
}

// Hands out world positions, not tiles; views without a desc are skipped.
void PlacementGridSource::ForEachViewOfDesc(int32_t descId, const PositionVisitor& visit) {
    for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
        const ObjView* view = handle.Get();
        if (view != nullptr && view->ObjDesc != nullptr && view->ObjDesc->id == descId) visit(view->Position());
    }
}

// The member pointer selects which reference to load, so one method serves each shared material.
// Gives null without a front end or while the links are not there.
std::shared_ptr<engine::Material> PlacementGridSource::LinkedMaterial(engine::AssetRef MaterialLinks::*link) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const std::shared_ptr<const MaterialLinks> links = frontEnd != nullptr ? frontEnd->VisualDB().Materials() : nullptr;
    return links != nullptr ? MaterialAsset::Load((*links).*link) : nullptr;
}

std::shared_ptr<engine::Material> PlacementGridSource::GridMaterial() { return LinkedMaterial(&MaterialLinks::GridMaterial); }

void PlacementGridSource::PickPreview(engine::GameObject& preview) {
    if (auto* drag = preview.GetComponent<Draggable3D>()) drag->Pick();
}

// False means that the preview has no proxy and `finished` will not be called, so the caller has
// to carry on by itself. Otherwise it is subscribed for a single run.
bool PlacementGridSource::OnPreviewAnimationFinished(engine::GameObject& preview, std::function<void()> finished) {
    AnimationEventProxy* proxy = preview.GetComponent<AnimationEventProxy>();
    if (proxy == nullptr) return false;
    proxy->OnAnimationFinished.SubscribeOnce(std::move(finished));
    return true;
}

}  // namespace tolvan
