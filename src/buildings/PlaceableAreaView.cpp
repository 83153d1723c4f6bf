/*
 * Keeps an area's fence registered while its view is spawned and decides who may build what on it.
 * Two independent checks make up that decision: IsUsableByOwnPlayer looks at the scene and the
 * desc's owner, IsBuildingPlaceable at the desc's filter list. Sizes, owner and filter come from
 * the desc, so a view without one registers no fence.
 */
#include "buildings/PlaceableAreaView.h"

#include <algorithm>

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/math/Transform.h"
#include "quests/records/DescListDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlaceableAreaDesc::RegisterType() {
    engine::TypeRegistry::Register<PlaceableAreaDesc>("Tolvan.PlaceableAreaDesc")
        .Base<SpawnableDynamicFenceDesc>()
        .Field("size", &PlaceableAreaDesc::size)
        .Field("owner", &PlaceableAreaDesc::owner)
        .Field("filterType", &PlaceableAreaDesc::filterType)
        .Field("filteredDescListDescId", &PlaceableAreaDesc::filteredDescListDescId);
}

void PlaceableAreaView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnSpawn(state);
    // The fence is registered through the desc, and OnRemove takes it away through the desc again,
    // so the two calls must stay paired.
    if (PlaceableAreaDesc* desc = AreaDesc()) desc->RegisterDynamicFence(transform()->position(), desc->size);
}

int PlaceableAreaView::OwnPlayerSlotIndex() {
    const int64_t me = Game::Account().MyPlayerId;
    // The own farmer may be in this list: its id is not smaller than itself, so it needs no
    // exception. With own id 20, another player with id 35 leaves the result 0, while one with id
    // 10 makes it 1.
    for (const engine::Handle<FarmerView>& farmer : Game::PlayersInScene())
        if (const FarmerView* view = farmer.Get(); view != nullptr && view->PlayerId < me) return 1;
    return 0;
}

bool PlaceableAreaView::IsUsableByOwnPlayer() const {
    const SceneView* level = Game::GameLevel().Get();
    // Farms and houses are settled here, before the desc is read, so the owner setting matters
    // only in other scenes.
    if (level != nullptr && (level->IsAnyFarm() || level->IsAnyHouse())) return level->IsMyScene();
    const PlaceableAreaDesc* desc = AreaDesc();
    if (desc == nullptr) return false;
    switch (desc->owner) {
        case PlaceableAreaOwner::Any: return true;
        case PlaceableAreaOwner::Player0: return OwnPlayerSlotIndex() == 0;
        case PlaceableAreaOwner::Player1: return OwnPlayerSlotIndex() != 0;
    }
    // An owner value outside the enum makes the area unusable.
    return false;
}

bool PlaceableAreaView::IsBuildingPlaceable(int32_t buildingDescId) const {
    const PlaceableAreaDesc* desc = AreaDesc();
    // Without a desc or a filter every building is accepted, and no list is looked up.
    if (desc == nullptr || desc->filterType == PlaceableAreaDescFilterType::None) return true;
    std::shared_ptr<DescListDesc> list;
    if (FrontEnd* frontEnd = FrontEnd::Instance()) list = frontEnd->DesignDB().GetById<DescListDesc>(desc->filteredDescListDescId);
    // A list that cannot be found counts as not containing the building: a blacklist then accepts
    // every building and a whitelist refuses every one.
    const bool listed =
        list != nullptr && std::find(list->descIds.begin(), list->descIds.end(), buildingDescId) != list->descIds.end();
    switch (desc->filterType) {
        case PlaceableAreaDescFilterType::Blacklist: return !listed;
        case PlaceableAreaDescFilterType::Whitelist: return listed;
        default: return true;
    }
}

void PlaceableAreaView::OnRemove() {
    SpawnableObjectView::OnRemove();
    if (PlaceableAreaDesc* desc = AreaDesc()) {
        desc->ClearDynamicFence();
        desc->UnregisterDynamicFence();
    }
}

}  // namespace tolvan
