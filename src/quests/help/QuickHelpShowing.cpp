// Quick help's answers to "where do I get this": items by kind, energy, currencies,
// buildings and their upgrades, objects, areas and finished productions.

#include "quests/QuickHelp.h"

#include <limits>
#include <typeindex>
#include <string>

#include "avatars/FarmerView.h"
#include "buildings/BuildingView.h"
#include "buildings/ToolBelt.h"
#include "buildings/UpgradableBuildingView.h"
#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "quests/help/QuickHelpLookups.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"
#include "world/records/AreaDesc.h"
#include "world/records/ItemDesc.h"
#include "world/views/AreaView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

using quickhelp::ClassName;
using quickhelp::Db;
using quickhelp::Desc;
using quickhelp::SqrDistanceToMe;

// Both conditions must hold: a tool of the right type and level, and the player level.
// QuickHelpResource uses this to rank objects, not to exclude them.
bool CanUse(const HarvestableObjDesc& desc) {
    return Game::ToolBelt().HasTool(desc.toolType, desc.toolLevel) && Game::PlayerExp().Level() >= desc.requiredPlayerLevel;
}

// Whether some step of the crop's cycle, from its current one on, drops the item.
bool CycleDropsItem(const CropCycleDesc* step, int32_t itemDescId) {
    DesignDB* db = Db();
    // The chain is design data: a step naming an earlier one would go round for ever.
    for (int guard = 0; step != nullptr && guard < 64; ++guard) {
        // The step is tested before moving on, so a crop that has already reached the dropping
        // step counts.
        if (QuickHelp::IsContainedInLoottable(step->dropEntries, itemDescId)) return true;
        if (step->nextStepDescId <= 0 || db == nullptr) return false;
        // The shared pointer is gone after this statement; step stays valid only because descs are
        // cached for the app's lifetime.
        step = db->GetById<CropCycleDesc>(step->nextStepDescId).get();
    }
    // Reached when the next step does not load, or after 64 steps without a match.
    return false;
}

bool IsMyScene() {
    const SceneView* scene = Game::GameLevel().Get();
    return scene != nullptr && scene->IsMyScene();
}

}  // namespace

// Finds the nearest harvestable object that drops the item, keeping one best for objects the
// player can use and another for those that still need a better tool or level. A usable object
// wins regardless of distance: one at squared distance 100 is chosen over an unusable one at 4.
// Returns false, with nothing shown, if neither exists.
bool QuickHelp::QuickHelpResource(int32_t itemDescId, int32_t requiredSceneGroupDescId) {
    HarvestableObjView* usable = nullptr;
    HarvestableObjView* unusable = nullptr;
    float usableDistance = std::numeric_limits<float>::max();
    float unusableDistance = std::numeric_limits<float>::max();
    for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
        auto* view = dynamic_cast<HarvestableObjView*>(handle.Get());
        if (view == nullptr || !view->IsHarvestable()) continue;
        const HarvestableObjDesc* desc = view->HarvestDesc();
        if (desc == nullptr || !ShouldCheckForObjectsInCurrentSceneAndSceneGroup(desc, requiredSceneGroupDescId) ||
            !IsContainedInLoottable(desc->dropEntries, itemDescId))
            continue;
        const float distance = SqrDistanceToMe(*view);
        // Both references select the same slot, so the assignments below update either the usable
        // pair or the unusable pair and the two never mix.
        HarvestableObjView*& best = CanUse(*desc) ? usable : unusable;
        float& bestDistance = CanUse(*desc) ? usableDistance : unusableDistance;
        if (best == nullptr || distance < bestDistance) {
            best = view;
            bestDistance = distance;
        }
    }
    HarvestableObjView* picked = usable != nullptr ? usable : unusable;
    if (picked == nullptr) return false;
    // Remembers which object was pointed at. The value is left as it was when the search finds
    // nothing.
    LastQuickHelpViewId = picked->ObjectId;
    ArrowAtView(picked);
    return true;
}

// Returns true once help has been given in the current scene. With false, ShowWhereToGetItem can
// still try the world map.
bool QuickHelp::QuickHelpGood(int32_t itemDescId) {
    const BuildingDesc* building = GetBuildingForGood(itemDescId);
    if (building == nullptr) {
        engine::Debug::LogError("[QuickHelp] Could not find any building to show for quick help for item with descId '" +
                                std::to_string(itemDescId) + "'");
        return false;
    }
    // A construction site for the building also counts here, so a player who has already started
    // building is led to the site and not to the menu.
    if (ObjView* view = GetViewForDescId(building->id)) {
        ArrowAtView(view);
        return true;
    }
    // The build menu is offered only in the player's own scene; elsewhere the answer is left to
    // the caller.
    if (IsMyScene()) {
        OpenBuildingMenu(*building);
        return true;
    }
    return false;
}

// The item's sourceDescId names the views to search. Among plots the order of preference is one
// whose crop will drop the item, then an empty one, then any plot at all.
void QuickHelp::QuickHelpCrop(const ItemDesc& itemDesc) {
    const auto views = ObjViewRegistry::Instance().GetViewsWithDescId<ObjView>(itemDesc.sourceDescId);
    // The first view decides how the whole list is treated: if it is not a plot, it gets the arrow
    // and no plots are compared.
    if (!views.empty() && dynamic_cast<PlotBuildingView*>(views.front().Get()) == nullptr) {
        ArrowAtView(views.front().Get());
        return;
    }
    PlotBuildingView* lastEmpty = nullptr;
    PlotBuildingView* lastPlot = nullptr;
    for (const auto& handle : views) {
        auto* plot = dynamic_cast<PlotBuildingView*>(handle.Get());
        if (plot == nullptr) continue;
        if (const CropCycleDesc* crop = plot->CurrentCropCycle()) {
            // A match ends the search at once, so the first suitable plot in the list is taken,
            // whereas the two fallbacks keep the last one seen.
            if (CycleDropsItem(crop, itemDesc.id)) {
                ArrowAtView(plot);
                return;
            }
        } else {
            lastEmpty = plot;
        }
        lastPlot = plot;
    }
    // With plots holding another crop, nothing, and another crop again, the arrow goes to the
    // second. A plot with a foreign crop is shown only if none is empty.
    if (lastEmpty != nullptr) ArrowAtView(lastEmpty);
    else if (lastPlot != nullptr) ArrowAtView(lastPlot);
    else
        engine::Debug::LogError("[QuickHelp] Could not find any plot to show for quick help for item with descId '" +
                                std::to_string(itemDesc.id) + "'");
}

// Tries the current scene first for resources, fish, goods and materials, and only then sends the
// player to another scene. Each way of failing to identify the item logs its own message and ends
// the request.
void QuickHelp::ShowWhereToGetItem(int32_t itemDescId) {
    const auto desc = Desc(itemDescId);
    const auto* item = dynamic_cast<const ItemDesc*>(desc.get());
    if (desc == nullptr) {
        engine::Debug::LogError("[QuickHelp] ItemDesc is NULL for itemId " + std::to_string(itemDescId));
        return;
    }
    if (item == nullptr) {
        engine::Debug::LogError("[QuickHelp] Condition points to item with descId '" + std::to_string(itemDescId) +
                                "', but this is not an ItemDesc");
        return;
    }
    const int32_t sceneGroup = GetSceneGroupDescId(itemDescId);
    if (sceneGroup == -1) {
        engine::Debug::LogError("[QuickHelp] Could not find requiredSceneGroupDescId for '" + item->descName() + "'");
        return;
    }
    const bool resource = item->itemType == ItemType::RESOURCE || item->itemType == ItemType::FISH;
    const bool good = item->itemType == ItemType::GOOD || item->itemType == ItemType::MATERIAL;
    // The loot tables in the scene are searched before the map is considered, so an item that also
    // drops here is shown here even if its own group is elsewhere.
    if (resource && QuickHelpResource(itemDescId, sceneGroup)) return;
    if (good && QuickHelpGood(itemDescId)) return;
    // Crops are not looked for before this point, so plots are searched only when the player is
    // already in the farm's scene group.
    if (PointToOtherScene(sceneGroup)) return;
    if (resource) QuickHelpResource(itemDescId, -1);
    else if (item->itemType == ItemType::CROP) QuickHelpCrop(*item);
    else if (good) QuickHelpGood(itemDescId);
}

// Chooses the answer by the class of the record. Harvestables and areas are not covered and end in
// the log message; ShowWhereToGetObject and ShowWhereAreaIs serve those.
void QuickHelp::ShowWhereToGet(int32_t objDescId) {
    const auto desc = Desc(objDescId);
    if (desc == nullptr) {
        engine::Debug::LogError("[QuickHelp] ObjDesc is NULL for descId " + std::to_string(objDescId));
        return;
    }
    if (dynamic_cast<const ItemDesc*>(desc.get()) != nullptr) ShowWhereToGetItem(objDescId);
    else if (dynamic_cast<const EnergyDesc*>(desc.get()) != nullptr) ShowWhereToEnergy(objDescId);
    else if (dynamic_cast<const BuildingDesc*>(desc.get()) != nullptr) ShowWhereToGetBuilding(objDescId, true, true);
    else if (dynamic_cast<const CurrencyDesc*>(desc.get()) != nullptr) ShowWhereToGetCurrency(objDescId);
    else
        engine::Debug::LogError("[QuickHelp] Could not provide information on how to get desc of type '" +
                                ClassName(*desc) + "'");
}

void QuickHelp::ShowWhereToEnergy(int32_t energyDescId) {
    const auto energy = std::dynamic_pointer_cast<EnergyDesc>(Desc(energyDescId));
    if (energy == nullptr) return;
    // The group is asked for the source and not for the energy itself, because an energy record's
    // sourceDescId is a building id, and GetSceneGroupDescId would return that id as if it were
    // the group.
    const int32_t sceneGroup = GetSceneGroupDescId(energy->sourceDescId);
    if (sceneGroup == -1) {
        engine::Debug::LogError("[QuickHelp] Could not find requiredSceneGroupDescId for '" + energy->descName() + "'");
        return;
    }
    if (!PointToOtherScene(sceneGroup)) ShowWhereToGetBuilding(energy->sourceDescId, true, true);
}

// The currency's desc id also serves as the key of the shop tab.
void QuickHelp::ShowWhereToGetCurrency(int32_t currencyDescId) { ShopUi::OpenTab(currencyDescId); }

// Leads to the building's scene group first, then to a placed building or a site as the flags
// allow, and last to the build menu. With both flags false the views are not searched and the menu
// is opened directly.
void QuickHelp::ShowWhereToGetBuilding(int32_t buildingDescId, bool considerCompletedBuildings,
                                       bool considerConstructionSites) {
    const int32_t sceneGroup = GetSceneGroupDescId(buildingDescId);
    if (sceneGroup <= 0) {
        engine::Debug::LogError("[QuickHelp] Could not find sceneGroup for buildingDescId' " +
                                std::to_string(buildingDescId) + "'");
        return;
    }
    if (PointToOtherScene(sceneGroup)) return;
    const auto building = std::dynamic_pointer_cast<BuildingDesc>(Desc(buildingDescId));
    // The type is checked separately because having a scene group does not prove that the desc is
    // a building: a harvestable or an area has one too.
    if (building == nullptr) {
        engine::Debug::LogError("[QuickHelp] Condition points to building with descId '" +
                                std::to_string(buildingDescId) + "', but this is not a BuildingDesc");
        return;
    }
    if (considerCompletedBuildings || considerConstructionSites) {
        for (const auto& [objId, handle] : ObjViewRegistry::Instance()) {
            ObjView* view = handle.Get();
            if (view == nullptr) continue;
            // Finished buildings match on their own desc id, sites on BuildingDescId. The first
            // match of either kind is taken, so unlike in GetViewForDescId a site that comes
            // earlier in the registry wins over a finished building.
            const bool placed = considerCompletedBuildings && dynamic_cast<BuildingView*>(view) != nullptr &&
                                view->DescId() == buildingDescId;
            const auto* site = dynamic_cast<ConstructionSiteView*>(view);
            const bool siteOf = considerConstructionSites && site != nullptr && site->BuildingDescId == buildingDescId;
            if (placed || siteOf) {
                ArrowAtView(view);
                return;
            }
        }
    }
    OpenBuildingMenu(*building);
}

void QuickHelp::ShowWhereToUpgradeBuilding(int32_t objectDescId) {
    ObjView* view = GetViewForDescId(objectDescId);
    // Nothing to upgrade yet, so the player is shown how to get the building first.
    if (view == nullptr) {
        ShowWhereToGetBuilding(objectDescId, true, true);
        return;
    }
    auto* upgradable = dynamic_cast<UpgradableBuildingView*>(view);
    // A view that cannot be upgraded, which may be the fallback site from GetViewForDescId, only
    // gets an arrow.
    if (upgradable == nullptr) {
        ArrowAtView(view);
        return;
    }
    FarmerView* me = Game::Me().Get();
    if (me == nullptr) {
        engine::Debug::LogError(
            "[QuickHelp] - Could not show where to upgrade building. Game.Me is null, quickhelp is ignored");
        return;
    }
    // The interaction is carried out on behalf of the own farmer, hence the check above. The arrow
    // can be requested straight away, since ShowArrowOnUi waits for the button to register.
    upgradable->Interact(me);
    ShowArrowOnUi("BuildingUpgrade.OpenButton", ArrowDirections::Right);
}

void QuickHelp::ShowWhereToGetObject(int32_t objectDescId) {
    const int32_t sceneGroup = GetSceneGroupDescId(objectDescId);
    if (sceneGroup <= 0) {
        engine::Debug::LogError("[QuickHelp] Could not find sceneGroup for objectDescId '" +
                                std::to_string(objectDescId) + "'");
        return;
    }
    const auto harvestable = std::dynamic_pointer_cast<HarvestableObjDesc>(Desc(objectDescId));
    // A desc that is not a harvestable arrives here as null, which the check lets through, so
    // other objects are searched for in the scene as well.
    if (ShouldCheckForObjectsInCurrentSceneAndSceneGroup(harvestable.get(), sceneGroup)) {
        if (ObjView* view = GetClosestViewForDescId(objectDescId)) {
            ArrowAtView(view);
            return;
        }
    }
    // Also reached when the scene holds no suitable view. If the wanted group is the current one,
    // this call shows nothing.
    PointToOtherScene(sceneGroup);
}

void QuickHelp::ShowWhereAreaIs(int32_t areaDescId) {
    // An area desc that cannot be resolved gives -1, which PointToOtherScene logs and reports as
    // dealt with, so the loop is not entered.
    if (PointToOtherScene(GetSceneGroupDescId(areaDescId))) return;
    for (const engine::Handle<ObjView>& handle : Game::ViewsInScene()) {
        const auto* area = dynamic_cast<const AreaView*>(handle.Get());
        // The match is made on the id of the area's record, after checking that the view has one.
        // If no area matches, nothing is shown.
        if (area != nullptr && area->AreaDesc() != nullptr && area->AreaDesc()->id == areaDescId) {
            ArrowAtView(handle.Get());
            return;
        }
    }
}

// Points at the first production building with something finished, in registry order and
// regardless of distance.
void QuickHelp::ShowWhereToGetAnyProducedGood() {
    for (const auto& handle : ObjViewRegistry::Instance().GetViews<ProductionBuildingView>()) {
        if (handle.Get() != nullptr && handle->IsAnyProductionFinished()) {
            ArrowAtView(handle.Get());
            return;
        }
    }
    // With nothing ready to collect, help falls back to explaining how to get one fixed item.
    ShowWhereToGetItem(NoProductionReadyItemDescId);
}

}  // namespace tolvan
