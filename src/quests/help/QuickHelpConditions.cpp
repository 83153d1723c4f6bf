// The guidance of each objective kind: which place, window or scene its quick help shows.

#include "quests/QuickHelp.h"

#include <functional>
#include <map>
#include <string>

#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/OrderboardUi.h"
#include "quests/help/QuickHelpLookups.h"
#include "social/ui/FriendlistUi.h"
#include "tutorial/ui/ArrowDirections.h"
#include "ui/hud/OrderboardHUDButton.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/records/RecipeDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

using Action = std::function<void(const QuestConditionDesc&)>;

using quickhelp::ClassName;
using quickhelp::Db;
SceneView* Scene() { return Game::GameLevel().Get(); }
int32_t SceneGroupId() { return Scene() != nullptr ? Scene()->SceneGroupId() : 0; }
UiCatalogue* Catalogue() { return Game::UI().Get() != nullptr ? &Game::UI()->Catalogue() : nullptr; }

void OpenBuildMenu() {
    if (UiCatalogue* catalogue = Catalogue()) {
        if (BuildingMenuUi* menu = catalogue->BuildingMenuUi.Instance()) menu->Open();
    }
}

void ArrowAtViewOrGetBuilding(int32_t buildingDescId) {
    if (ObjView* view = QuickHelp::GetViewForDescId(buildingDescId)) {
        if (view->gameObject() != nullptr) QuickHelp::ShowArrowAndFocusCamera(*view->gameObject());
        return;
    }
    QuickHelp::ShowWhereToGetBuilding(buildingDescId, true, true);
}

void ArrowAtPlot(PlotBuildingView* plot) {
    if (plot != nullptr && plot->gameObject() != nullptr) QuickHelp::ShowArrowAndFocusCamera(*plot->gameObject());
}

void OrderboardHelp(const QuestConditionDesc& condition) {
    const auto board = Db() != nullptr ? Db()->GetById<OrderboardDesc>(condition.targetDescId) : nullptr;
    if (board == nullptr) {
        engine::Debug::LogError("[QuickHelp] No orderboard desc for descId " + std::to_string(condition.targetDescId));
        return;
    }
    if (board->associatedUiBuildingDescId <= 0) {
        engine::Debug::LogError("[QuickHelp] Orderboard Desc has no associated building setup");
        return;
    }
    ArrowAtViewOrGetBuilding(board->associatedUiBuildingDescId);
}

void CompleteOrdersHelp(const QuestConditionDesc& condition) {
    if (condition.targetDescId == QuickHelp::SecondHudOrderboardDescId) {
        QuickHelp::ShowArrowOnUi(OrderboardHUDButton::GetUiIdentifier(QuickHelp::SecondOrderboardUiBuildingDescId),
                                 ArrowDirections::Left);
        return;
    }
    OrderboardHelp(condition);
}

void FertilizeCropHelp(const QuestConditionDesc&) {
    // Crops are fertilized on friends' farms.
    if (Scene() == nullptr || !Scene()->IsFriendsFarm()) {
        QuickHelp::OpenFriendlist();
        return;
    }
    PlotBuildingView* lastPlot = nullptr;
    for (const auto& plot : ObjViewRegistry::Instance().GetViews<PlotBuildingView>()) {
        if (plot->CurrentCropCycle() != nullptr && !plot->IsFertilized()) {
            ArrowAtPlot(plot.Get());
            return;
        }
        lastPlot = plot.Get();
    }
    ArrowAtPlot(lastPlot);
}

void PlantSeedHelp(const QuestConditionDesc& condition) {
    if (QuickHelp::PointToOtherScene(QuickHelp::FarmSceneGroupDescId)) return;
    PlotBuildingView* lastPlot = nullptr;
    for (const auto& plot : ObjViewRegistry::Instance().GetViews<PlotBuildingView>()) {
        if (plot->CurrentCropCycle() == nullptr) {
            ArrowAtPlot(plot.Get());
            return;
        }
        lastPlot = plot.Get();
    }
    if (lastPlot != nullptr) {
        ArrowAtPlot(lastPlot);
        return;
    }
    if (condition.targetDescId <= 0) return;
    const auto crop = Db() != nullptr ? Db()->GetById<CropCycleDesc>(condition.targetDescId) : nullptr;
    if (crop == nullptr) {
        engine::Debug::LogError("[QuickHelp] No crop cycle desc for descId " + std::to_string(condition.targetDescId));
        return;
    }
    QuickHelp::ShowWhereToGet(crop->resultItemDescId);
}

void PlaceDecorationHelp(const QuestConditionDesc& condition) {
    const int32_t target = condition.targetDescId;
    if (target <= 0) {
        if (Scene() != nullptr && Scene()->IsAdventure()) QuickHelp::PointToOtherScene(QuickHelp::FarmSceneGroupDescId);
        else OpenBuildMenu();
    } else if (target == SceneGroupId()) {
        OpenBuildMenu();
    } else if (target != QuickHelp::HouseSceneGroupDescId) {
        QuickHelp::PointToOtherScene(target);
    } else if (Scene() != nullptr && Scene()->IsAnyFarm()) {
        QuickHelp::ShowWhereToGetBuilding(QuickHelp::HouseEntranceBuildingDescId, true, true);
    } else {
        QuickHelp::PointToOtherScene(QuickHelp::HouseSceneGroupDescId);
    }
}

void ReachPlayerLevelHelp(const QuestConditionDesc&) {
    if (Scene() != nullptr && Scene()->IsMyScene()) {
        ObjView* board = QuickHelp::GetViewForDescId(QuickHelp::FarmOrderboardBuildingDescId);
        if (board != nullptr && board->gameObject() != nullptr) QuickHelp::ShowArrowAndFocusCamera(*board->gameObject());
        else engine::Debug::LogError("[QuickHelp] Expected an orderboard building on the farm, but none found!");
        return;
    }
    if (UiCatalogue* catalogue = Catalogue()) {
        if (OrderboardUi* window = catalogue->OrderboardUi.Instance()) window->Open();
    }
}

void StartProductionHelp(const QuestConditionDesc& condition) {
    const auto desc = Db() != nullptr ? Db()->GetById(condition.targetDescId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("[QuickHelp] RecipeDesc is NULL for descId " + std::to_string(condition.targetDescId));
        return;
    }
    if (const auto* recipe = dynamic_cast<const RecipeDesc*>(desc.get())) {
        QuickHelp::ShowWhereToGetItem(recipe->result.descId);
    } else if (dynamic_cast<const BuildingDesc*>(desc.get()) != nullptr) {
        QuickHelp::ShowWhereToGetBuilding(desc->id, true, true);
    } else {
        engine::Debug::LogError("[QuickHelp] Condition points to desc of type '" + ClassName(*desc) +
                                "', but this condition only supports RecipeDesc and BuildingDesc");
    }
}

void TravelToHelp(const QuestConditionDesc& condition) {
    if (Scene() != nullptr && Scene()->IsAnyHouse()) {
        QuickHelp::ShowArrowOnUi("HUD.ReturnToFarmButton", ArrowDirections::Right);
    } else if (condition.targetDescId == QuickHelp::HouseSceneGroupDescId) {
        QuickHelp::ShowWhereToGetBuilding(QuickHelp::HouseEntranceBuildingDescId, true, true);
    } else {
        QuickHelp::PointToOtherScene(condition.targetDescId);
    }
}

Action GetBuilding(int32_t buildingDescId) {
    return [buildingDescId](const QuestConditionDesc&) { QuickHelp::ShowWhereToGetBuilding(buildingDescId, true, true); };
}

Action TargetBuilding(bool considerCompletedBuildings, bool considerConstructionSites) {
    return [=](const QuestConditionDesc& c) {
        QuickHelp::ShowWhereToGetBuilding(c.targetDescId, considerCompletedBuildings, considerConstructionSites);
    };
}

const std::map<std::string, Action, std::less<>>& Actions() {
    static const std::map<std::string, Action, std::less<>> actions = {
        {"ConditionItemSilo", [](const QuestConditionDesc& c) { QuickHelp::ShowWhereToGetItem(c.targetDescId); }},
        {"ConditionItemPickup", [](const QuestConditionDesc& c) { QuickHelp::ShowWhereToGetItem(c.targetDescId); }},
        {"ConditionCrafting", [](const QuestConditionDesc& c) { QuickHelp::ShowWhereToGet(c.targetDescId); }},
        {"ConditionBuildingInteraction", TargetBuilding(true, true)},
        // Only construction sites count, then the build menu.
        {"ConditionBuildingOwned", TargetBuilding(false, true)},
        {"ConditionConstruct", TargetBuilding(false, false)},
        {"ConditionConstructionSiteOwned", TargetBuilding(false, false)},
        {"ConditionBuildingUpgrade",
         [](const QuestConditionDesc& c) { QuickHelp::ShowWhereToUpgradeBuilding(c.targetDescId); }},
        {"ConditionComboMinigame", GetBuilding(QuickHelp::ComboMinigameBuildingDescId)},
        {"ConditionUpgradeTool", GetBuilding(QuickHelp::BlacksmithBuildingDescId)},
        {"ConditionUseFarmBuff", GetBuilding(QuickHelp::FarmBuffBuildingDescId)},
        {"ConditionAskForCargoHelp",
         [](const QuestConditionDesc&) { ArrowAtViewOrGetBuilding(QuickHelp::CargoboardUiBuildingDescId); }},
        {"ConditionCompleteCargoBoat",
         [](const QuestConditionDesc&) { ArrowAtViewOrGetBuilding(QuickHelp::CargoboardUiBuildingDescId); }},
        {"ConditionFillCargoCrate",
         [](const QuestConditionDesc&) { ArrowAtViewOrGetBuilding(QuickHelp::CargoboardUiBuildingDescId); }},
        {"ConditionFillFriendCargoCrate",
         [](const QuestConditionDesc&) {
             if (UiCatalogue* catalogue = Catalogue()) {
                 if (FriendlistUi* friends = catalogue->FriendlistUi.Instance())
                     friends->OpenWithTab(FriendlistMode::HelpFriends);
             }
         }},
        {"ConditionFriendAdd", [](const QuestConditionDesc&) { QuickHelp::OpenFriendlist(); }},
        {"ConditionSendGift", [](const QuestConditionDesc&) { QuickHelp::OpenFriendlist(); }},
        {"ConditionCompleteMapQuest",
         [](const QuestConditionDesc&) { QuickHelp::ShowArrowOnUi("HUD.WorldMapButton", ArrowDirections::Right); }},
        {"ConditionCollectProduction", [](const QuestConditionDesc&) { QuickHelp::ShowWhereToGetAnyProducedGood(); }},
        {"ConditionEnterArea", [](const QuestConditionDesc& c) { QuickHelp::ShowWhereAreaIs(c.targetDescId); }},
        {"ConditionInteraction",
         [](const QuestConditionDesc& c) {
             QuickHelp::ShowWhereToGetObject(c.targetDescId > 0 ? c.targetDescId
                                                                : QuickHelp::AnyInteractionObjectDescId);
         }},
        {"ConditionSpendEnergy",
         [](const QuestConditionDesc&) { QuickHelp::ShowWhereToGetObject(QuickHelp::AnyInteractionObjectDescId); }},
        {"ConditionUnlockFarmExpansion",
         [](const QuestConditionDesc& c) { QuickHelp::ShowWhereToGetObject(c.targetDescId); }},
        {"ConditionCompleteOrders", &CompleteOrdersHelp},
        {"ConditionGetOrderboardChest", &OrderboardHelp},
        {"ConditionFertilizeCrop", &FertilizeCropHelp},
        {"ConditionPlantSeed", &PlantSeedHelp},
        {"ConditionPlaceDecoration", &PlaceDecorationHelp},
        {"ConditionReachPlayerLevel", &ReachPlayerLevelHelp},
        {"ConditionStartProduction", &StartProductionHelp},
        {"ConditionTravelTo", &TravelToHelp},
    };
    return actions;
}

}  // namespace

void QuickHelp::ExecuteQuickHelp(const QuestConditionDesc& condition) {
    const auto action = Actions().find(ConditionClassOf(condition));
    // The kinds without an action do nothing, as their button promises nothing more.
    if (action != Actions().end()) action->second(condition);
}

}  // namespace tolvan
