/*
 * Puts fence segments around rectangular tile areas and leaves gaps where areas touch. Each object
 * enters a shared registry with its tile position and size; an update then works out which border
 * tiles stay open and builds the segments under one parent object per area. East and west sides
 * run along tile x, south and north along tile y, which is world z. Registering or unregistering
 * changes no segments by itself, so an update has to follow.
 */
#include "world/records/SpawnableDynamicFenceDesc.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/desc/DesignDBConstants.h"
#include "world/desc/IStaticData.h"
#include "world/visual/VisualDB.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

void SpawnableDynamicFenceDesc::RegisterType() {
    engine::TypeRegistry::Register<SpawnableDynamicFenceDesc>("Tolvan.SpawnableDynamicFenceDesc")
        .Base<SpawnableObjectDesc>()
        .Field("HasDynamicFenceNorth", &SpawnableDynamicFenceDesc::HasDynamicFenceNorth)
        .Field("HasDynamicFenceEast", &SpawnableDynamicFenceDesc::HasDynamicFenceEast)
        .Field("HasDynamicFenceSouth", &SpawnableDynamicFenceDesc::HasDynamicFenceSouth)
        .Field("HasDynamicFenceWest", &SpawnableDynamicFenceDesc::HasDynamicFenceWest);
}

// The set holds plain pointers and owns nothing, so an object must leave it before it is
// destroyed.
std::set<SpawnableDynamicFenceDesc*>& SpawnableDynamicFenceDesc::RegisteredFences() {
    static std::set<SpawnableDynamicFenceDesc*> fences;
    return fences;
}

engine::Vector2Int SpawnableDynamicFenceDesc::WorldToTile(const engine::Vector3& position) {
    // Rounds down rather than towards zero: half a tile below the origin belongs to tile -1, while
    // a bare cast would put it in tile 0.
    return {static_cast<int>(std::floor(position.x / DesignDBConstants::TileSize)),
            static_cast<int>(std::floor(position.z / DesignDBConstants::TileSize))};
}

engine::Vector3 SpawnableDynamicFenceDesc::TileToWorld(int x, int y) {
    return {static_cast<float>(x) * DesignDBConstants::TileSize + DesignDBConstants::GridToWorldOffset, 0.0f,
            static_cast<float>(y) * DesignDBConstants::TileSize + DesignDBConstants::GridToWorldOffset};
}

void SpawnableDynamicFenceDesc::RegisterDynamicFence(const engine::Vector3& position, engine::Vector2Int size) {
    // The set keeps an object once, so registering again just replaces its position and size.
    RegisteredFences().insert(this);
    fencePosition = WorldToTile(position);
    fenceSize = size;
}

void SpawnableDynamicFenceDesc::UnregisterDynamicFence() { RegisteredFences().erase(this); }

void SpawnableDynamicFenceDesc::ClearDynamicFence() {
    // The handle may already be empty or its object gone, in which case only the reset remains to
    // be done.
    if (engine::GameObject* fence = instantiatedFence.Get()) engine::Object::Destroy(fence);
    instantiatedFence.Reset();
}

void SpawnableDynamicFenceDesc::UpdateDynamicFences() {
    // Copied: placing a fence must not disturb the walk over the registry.
    const std::set<SpawnableDynamicFenceDesc*> fences = RegisteredFences();
    // Objects without a dynamic fence are skipped here but still count as neighbours, because the
    // calculation walks the whole registry.
    for (SpawnableDynamicFenceDesc* fence : fences) {
        if (fence->HasDynamicFence()) fence->CalculateDynamicFence();
    }
    for (SpawnableDynamicFenceDesc* fence : fences) {
        if (fence->HasDynamicFence()) fence->PlaceDynamicFence();
    }
}

void SpawnableDynamicFenceDesc::CalculateDynamicFence() {
    const int px = fencePosition.x;
    const int py = fencePosition.y;
    // A negative length would turn into a huge unsigned count in assign, so it becomes an empty
    // side.
    const int sx = fenceSize.x < 0 ? 0 : fenceSize.x;
    const int sy = fenceSize.y < 0 ? 0 : fenceSize.y;
    nonFencesWest.assign(sx, false);
    nonFencesEast.assign(sx, false);
    nonFencesSouth.assign(sy, false);
    nonFencesNorth.assign(sy, false);
    for (const SpawnableDynamicFenceDesc* other : RegisteredFences()) {
        const int bx = other->fencePosition.x;
        const int by = other->fencePosition.y;
        const int bsx = other->fenceSize.x;
        const int bsy = other->fenceSize.y;
        for (int k = 0; k < sx; ++k) {
            const int x = px + k;
            // With px 4 and sx 3 the side has tiles 4 to 6; a neighbour with bx 5 and bsx 4 covers
            // 5 to 8, so k 1 and 2 open up and k 0 keeps its fence.
            const bool covers = bx <= x && x <= bx + bsx - 1;
            // A neighbour opens a tile only when it begins exactly where this area ends; one tile
            // of distance keeps both fences. A side switched off is open along its full length.
            if (!HasDynamicFenceWest || (by == py + sy && covers)) nonFencesWest[k] = true;
            if (!HasDynamicFenceEast || (by + bsy == py && covers)) nonFencesEast[k] = true;
        }
        for (int k = 0; k < sy; ++k) {
            const int y = py + k;
            const bool covers = by <= y && y <= by + bsy - 1;
            if (!HasDynamicFenceSouth || (bx + bsx == px && covers)) nonFencesSouth[k] = true;
            if (!HasDynamicFenceNorth || (bx == px + sx && covers)) nonFencesNorth[k] = true;
        }
    }
}

void SpawnableDynamicFenceDesc::PlaceDynamicFence() {
    IStaticData* data = IStaticData::Reach("SpawnableDynamicFenceDesc");
    ::tolvan::VisualDB* visualDB = data != nullptr ? data->VisualDB() : nullptr;
    const auto config = visualDB != nullptr ? visualDB->DynamicFenceConfig() : nullptr;
    PlaceDynamicFence(config.get());
}

void SpawnableDynamicFenceDesc::PlaceDynamicFence(const DynamicFenceConfig* config) {
    if (config == nullptr) return;
    const std::vector<engine::Template>& southEast = config->DynamicFenceSouthEastPrefabs;
    const std::vector<engine::Template>& northWest = config->DynamicFenceNorthWestPrefabs;
    const int g = config->DynamicFenceGridSize;
    // These checks come before the old fence is cleared, so an unusable config leaves it standing.
    // They also protect the modulo by list size and the steps of g below.
    if (southEast.empty() || northWest.empty() || g < 1) return;
    const auto unsized = [](const std::vector<bool>& side, int length) {
        return static_cast<int>(side.size()) != (length < 0 ? 0 : length);
    };
    // Side lists that do not match the current size, as before the first calculation or after a
    // resize, are rebuilt here, since the loops below index them by position.
    if (unsized(nonFencesEast, fenceSize.x) || unsized(nonFencesWest, fenceSize.x) ||
        unsized(nonFencesNorth, fenceSize.y) || unsized(nonFencesSouth, fenceSize.y)) {
        CalculateDynamicFence();
    }
    ClearDynamicFence();
    engine::GameObject* parent = engine::GameObject::Create(name + "Fence");
    instantiatedFence = engine::Handle<engine::GameObject>(parent);
    const int px = fencePosition.x;
    const int py = fencePosition.y;
    const int sx = fenceSize.x;
    const int sy = fenceSize.y;
    const auto place = [parent](const engine::Template& segment, int x, int y, bool turned) {
        const engine::Quaternion rotation =
            turned ? engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}) : engine::Quaternion::identity;
        segment.Instantiate(TileToWorld(x, y), rotation, parent->transform());
    };
    const auto pick = [](const std::vector<engine::Template>& list, int s) -> const engine::Template& {
        // Segments cycle through the list: with three prefabs, segment 4 takes index 1.
        return list[static_cast<std::size_t>(s) % list.size()];
    };
    for (int pos = 0; pos < sx; pos += g) {
        const int s = pos / g;
        // Only the tile where a segment starts decides whether it is placed: with g 2 and sx 4,
        // entries 0 and 2 are read.
        if (!nonFencesEast[pos]) place(pick(southEast, s), px + pos, py, false);
        if (!nonFencesWest[pos]) place(pick(northWest, s), px + pos, py + sy, false);
    }
    for (int pos = 0; pos < sy; pos += g) {
        const int s = pos / g;
        // Turned segments are anchored at the far end of their stretch, hence the added g: with g
        // 2 and sy 4 they sit at py + 2 and py + 4.
        if (!nonFencesNorth[pos]) place(pick(northWest, s), px + sx, py + pos + g, true);
        if (!nonFencesSouth[pos]) place(pick(southEast, s), px, py + pos + g, true);
    }
}

}  // namespace tolvan
