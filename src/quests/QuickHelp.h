#pragma once

// Guidance to where a quest objective is done, and to where any desc can be had: the
// place in the current scene gets an arrow and the camera, a window where the objective is
// done opens with an arrow at the right control, or the world map points at another scene.
// Everything is looked up by desc id in the design database and among the scene's views.
//
// Which objective kinds offer guidance the condition records answer themselves; the guidance
// reaches windows and views far above the quest model and is defined with them (quests/help),
// which the quests feature installs as the records' quick-help action.

#include <cstdint>
#include <span>
#include <string>

namespace tolvan {

namespace engine {
class GameObject;
}
class BuildingDesc;
class Condition;
class CraftingBuildingDesc;
class DropTableEntry;
class HarvestableObjDesc;
class ItemDesc;
class ObjView;
class ProductionBuildingDesc;
// The tutorial arrow's directions (tutorial/ui/TutorialArrowUi.h).
enum class ArrowDirections : int32_t;

class QuickHelp {
public:
    static constexpr int32_t FarmSceneGroupDescId = 210001;
    static constexpr int32_t HouseSceneGroupDescId = 210019;
    static constexpr int32_t HouseEntranceBuildingDescId = 230064;
    static constexpr int32_t FarmOrderboardBuildingDescId = 230046;
    static constexpr int32_t SecondHudOrderboardDescId = 420003;
    static constexpr int32_t SecondOrderboardUiBuildingDescId = 430203;
    static constexpr int32_t CargoboardUiBuildingDescId = 430212;
    static constexpr int32_t ExpeditionBuildingDescId = 430213;
    static constexpr int32_t ComboMinigameBuildingDescId = 430243;
    static constexpr int32_t BlacksmithBuildingDescId = 230092;
    static constexpr int32_t FarmBuffBuildingDescId = 230278;
    static constexpr int32_t AnyInteractionObjectDescId = 30005;
    static constexpr int32_t NoProductionReadyItemDescId = 20052;

    // The object id of the harvestable view the last resource help pointed at, -1 before
    // any; the tutorial's view finder reads it. Kept across scenes.
    static inline int32_t LastQuickHelpViewId = -1;

    // Conditions: whether the objective's kind offers guidance, and the guidance of its
    // class (nothing for the kinds without an action).
    static bool SupportsQuickHelp(const Condition& condition);
    static void ExecuteQuickHelp(const Condition& condition);

    // Pointing.
    static void ShowArrowAndFocusCamera(engine::GameObject& target);
    static void ShowArrowOnUi(const std::string& uiIdentifier, ArrowDirections direction);
    // False, doing nothing, when that is the current scene group.
    static bool PointToOtherScene(int32_t sceneGroupDescId);
    static void OpenBuildingMenu(const BuildingDesc& buildingDesc);
    static void OpenFriendlist();

    // Finding.
    static ObjView* GetViewForDescId(int32_t descId);
    static ObjView* GetClosestViewForDescId(int32_t descId);
    // -1 for none.
    static int32_t GetSceneGroupDescId(int32_t objDescId);
    static const BuildingDesc* GetBuildingForGood(int32_t itemDescId);
    static int32_t GetSceneGroupDescIdForGood(int32_t itemDescId);
    static bool CanBuildingProduceItem(const BuildingDesc* buildingDesc, int32_t itemDescId);
    static bool CanProductionBuildingProduceItem(const ProductionBuildingDesc& buildingDesc, int32_t itemDescId);
    static bool CanCraftingBuildingProduceItem(const CraftingBuildingDesc& buildingDesc, int32_t itemDescId);
    static bool IsContainedInLoottable(std::span<const DropTableEntry> dropTableEntries, int32_t descId);
    static bool ShouldIgnoreObjectInCurrentScene(const HarvestableObjDesc* desc);
    static bool ShouldCheckForObjectsInCurrentSceneAndSceneGroup(const HarvestableObjDesc* desc,
                                                                int32_t requiredSceneGroupDescId);

    // Showing.
    static void ShowWhereToGet(int32_t objDescId);
    static void ShowWhereToGetItem(int32_t itemDescId);
    static void ShowWhereToEnergy(int32_t energyDescId);
    static void ShowWhereToGetCurrency(int32_t currencyDescId);
    static void ShowWhereToGetBuilding(int32_t buildingDescId, bool considerCompletedBuildings,
                                       bool considerConstructionSites);
    static void ShowWhereToUpgradeBuilding(int32_t objectDescId);
    static void ShowWhereToGetObject(int32_t objectDescId);
    static void ShowWhereAreaIs(int32_t areaDescId);
    static void ShowWhereToGetAnyProducedGood();
    static bool QuickHelpResource(int32_t itemDescId, int32_t requiredSceneGroupDescId);
    static bool QuickHelpGood(int32_t itemDescId);
    static void QuickHelpCrop(const ItemDesc& itemDesc);

private:
    static void ArrowAtView(ObjView* view);
};

}  // namespace tolvan
