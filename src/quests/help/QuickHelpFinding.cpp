// Quick help's look-ups: the views of a desc in the scene, where a desc lives, and which
// building makes a good.

#include "quests/QuickHelp.h"

#include <limits>

#include "avatars/FarmerView.h"
#include "buildings/records/BuildMenuDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "core/Game.h"
#include "economy/records/EnergyDesc.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "quests/help/QuickHelpLookups.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"
#include "world/desc/DropTableEntry.h"
#include "world/records/AreaDesc.h"
#include "world/records/FarmExpansionDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

using quickhelp::Db;
using quickhelp::Desc;
using quickhelp::SqrDistanceToMe;

// A site is matched by the building it will become, through BuildingDescId, and not by its own
// DescId. Null covers both a view that is no site and a site for some other building.
ConstructionSiteView* SiteOf(ObjView& view, int32_t buildingDescId) {
    auto* site = dynamic_cast<ConstructionSiteView*>(&view);
    return site != nullptr && site->BuildingDescId == buildingDescId ? site : nullptr;
}

// The first building of a scene group's build menu, in scene-group then tab order, that
// makes the item, and the group whose menu holds it.
std::pair<std::shared_ptr<BuildingDesc>, int32_t> FindProducerInBuildMenus(int32_t itemDescId) {
    DesignDB* db = Db();
    if (db == nullptr) return {nullptr, -1};
    for (const auto& group : db->GetByType<SceneGroupDesc>()) {
        // Groups without a build menu, and menus whose record does not load, are passed over, so
        // the search goes on to the next group.
        if (group->buildMenuDescId <= 0) continue;
        const auto menu = db->GetById<BuildMenuDesc>(group->buildMenuDescId);
        if (menu == nullptr) continue;
        for (const DescIndex& entry : menu->tabBuildings) {
            auto building = db->GetById<BuildingDesc>(entry.descId);
            if (building != nullptr && QuickHelp::CanBuildingProduceItem(building.get(), itemDescId))
                return {building, group->id};
        }
    }
    // The -1 is the same "no scene group" value that GetSceneGroupDescId uses, so it can be handed
    // on unchanged.
    return {nullptr, -1};
}

}  // namespace

// A view that has the desc id itself ends the search at once, while a matching construction site
// is only remembered. A finished building therefore wins even when a site for the same desc comes
// earlier in the registry. With several sites and no finished building, the last one visited is
// returned.
ObjView* QuickHelp::GetViewForDescId(int32_t descId) {
    ObjView* site = nullptr;
    for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
        ObjView* view = handle.Get();
        if (view == nullptr) continue;
        if (view->DescId() == descId) return view;
        if (SiteOf(*view, descId) != nullptr) site = view;
    }
    return site;
}

// Views with the exact desc id compete on squared distance. Construction sites do not compete: one
// is returned only if no exact match was found, however near it stands.
ObjView* QuickHelp::GetClosestViewForDescId(int32_t descId) {
    ObjView* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    ObjView* site = nullptr;
    for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
        ObjView* view = handle.Get();
        if (view == nullptr) continue;
        // A harvestable that cannot be harvested at the moment is left out, so the arrow does not
        // lead to a spent one. Views of other kinds pass this test untouched.
        if (const auto* harvestable = dynamic_cast<const HarvestableObjView*>(view);
            harvestable != nullptr && !harvestable->IsHarvestable())
            continue;
        if (view->DescId() == descId) {
            const float distance = SqrDistanceToMe(*view);
            // The strict comparison keeps the earlier view on a tie: with squared distances 9, 4
            // and 4 the second view is kept.
            if (closest == nullptr || distance < closestDistance) {
                closest = view;
                closestDistance = distance;
            }
        }
        if (SiteOf(*view, descId) != nullptr) site = view;
    }
    return closest != nullptr ? closest : site;
}

// Gives the id of the scene group where a desc is found, or -1 for an unknown id or a kind of
// record not handled here. A null desc needs no check of its own, since each dynamic_cast of null
// gives null and control falls through to the last return.
int32_t QuickHelp::GetSceneGroupDescId(int32_t objDescId) {
    const auto desc = Desc(objDescId);
    if (const auto* item = dynamic_cast<const ItemDesc*>(desc.get())) {
        switch (item->itemType) {
            case ItemType::RESOURCE:
            // The meaning of sourceDescId depends on the item type. Here it is the scene group
            // itself; for goods and materials GetBuildingForGood reads it as a building id, and
            // for crops QuickHelpCrop reads it as the desc id of the views to point at.
            case ItemType::FISH: return item->sourceDescId;
            case ItemType::CROP: return FarmSceneGroupDescId;
            case ItemType::GOOD:
            case ItemType::MATERIAL: return GetSceneGroupDescIdForGood(objDescId);
        }
        return -1;
    }
    // From here on the stored value is returned as it is, so a record holding 0 yields 0 and not
    // -1.
    if (const auto* harvestable = dynamic_cast<const HarvestableObjDesc*>(desc.get())) return harvestable->sourceDescId;
    if (const auto* building = dynamic_cast<const BuildingDesc*>(desc.get())) return building->sourceDescId;
    if (const auto* energy = dynamic_cast<const EnergyDesc*>(desc.get())) return energy->sourceDescId;
    if (const auto* expansion = dynamic_cast<const FarmExpansionDesc*>(desc.get())) return expansion->sourceDescId;
    if (const auto* area = dynamic_cast<const AreaDesc*>(desc.get())) return area->sourceDescId;
    return -1;
}

bool QuickHelp::CanProductionBuildingProduceItem(const ProductionBuildingDesc& buildingDesc, int32_t itemDescId) {
    DesignDB* db = Db();
    if (db == nullptr) return false;
    for (const int32_t recipeId : buildingDesc.recipes) {
        const auto recipe = db->GetById<RecipeDesc>(recipeId);
        // A recipe id that does not load is skipped, and one matching recipe is enough.
        if (recipe != nullptr && recipe->result.descId == itemDescId) return true;
    }
    return false;
}

bool QuickHelp::CanCraftingBuildingProduceItem(const CraftingBuildingDesc& buildingDesc, int32_t itemDescId) {
    return buildingDesc.resultingItem.descId == itemDescId;
}

// Accepts null and answers false for it, as it does for a building that is neither a production
// nor a crafting building.
bool QuickHelp::CanBuildingProduceItem(const BuildingDesc* buildingDesc, int32_t itemDescId) {
    if (const auto* production = dynamic_cast<const ProductionBuildingDesc*>(buildingDesc))
        return CanProductionBuildingProduceItem(*production, itemDescId);
    if (const auto* crafting = dynamic_cast<const CraftingBuildingDesc*>(buildingDesc))
        return CanCraftingBuildingProduceItem(*crafting, itemDescId);
    return false;
}

const BuildingDesc* QuickHelp::GetBuildingForGood(int32_t itemDescId) {
    DesignDB* db = Db();
    if (db == nullptr) return nullptr;
    const auto item = db->GetById<ItemDesc>(itemDescId);
    // The item's own source takes precedence and is not checked against recipes. The build menus
    // are searched only if the source is unset or does not name a building.
    if (item != nullptr && item->sourceDescId > 0) {
        if (const auto source = db->GetById<BuildingDesc>(item->sourceDescId)) return source.get();
    }
    // Descs are cached for the app's lifetime, so the pointer outlives the call.
    return FindProducerInBuildMenus(itemDescId).first.get();
}

// The group is read from the building's own sourceDescId, even when the building was found through
// the menu of a group.
int32_t QuickHelp::GetSceneGroupDescIdForGood(int32_t itemDescId) {
    if (const BuildingDesc* building = GetBuildingForGood(itemDescId)) return building->sourceDescId;
    return FindProducerInBuildMenus(itemDescId).second;
}

// Being listed is not enough: an entry with weight 0 or a maxAmount of 0 can never drop, so it
// does not count. An empty table gives false.
bool QuickHelp::IsContainedInLoottable(std::span<const DropTableEntry> dropTableEntries, int32_t descId) {
    for (const DropTableEntry& entry : dropTableEntries)
        if (entry.descId == descId && entry.weight > 0.0f && entry.maxAmount > 0) return true;
    return false;
}

// True only if the scene has hidden objects and this desc may be one of them. Without a scene, a
// scene record or a desc the answer is false, so the object is still considered.
bool QuickHelp::ShouldIgnoreObjectInCurrentScene(const HarvestableObjDesc* desc) {
    const SceneView* scene = Game::GameLevel().Get();
    const SceneDesc* sceneDesc = scene != nullptr ? scene->Desc() : nullptr;
    return sceneDesc != nullptr && sceneDesc->HasHiddenObjects && desc != nullptr && desc->maybeHidden;
}

// Pointing at an object that may be hidden is held back unless the player is in the group where it
// belongs. In a scene of group 7 with hidden objects, a maybeHidden desc required in group 3 gives
// false, but one required in group 7 gives true. Passing -1 lifts the restriction.
bool QuickHelp::ShouldCheckForObjectsInCurrentSceneAndSceneGroup(const HarvestableObjDesc* desc,
                                                                 int32_t requiredSceneGroupDescId) {
    const SceneView* scene = Game::GameLevel().Get();
    return requiredSceneGroupDescId == -1 || !ShouldIgnoreObjectInCurrentScene(desc) ||
           (scene != nullptr && scene->SceneGroupId() == requiredSceneGroupDescId);
}

}  // namespace tolvan
