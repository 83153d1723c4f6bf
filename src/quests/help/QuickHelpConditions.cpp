// The guidance of each objective kind: which place, window or scene its quick help shows.

#include "quests/QuickHelp.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>

#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/OrderboardUi.h"
#include "quests/conditions/BuildingConditions.h"
#include "quests/conditions/ConditionReachPlayerLevel.h"
#include "quests/conditions/ConditionStartProduction.h"
#include "quests/conditions/ConditionUpgradeTool.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/conditions/OrderConditions.h"
#include "quests/conditions/SocialConditions.h"
#include "quests/help/QuickHelpLookups.h"
#include "social/ui/FriendlistUi.h"
#include "tutorial/ui/TutorialArrowUi.h"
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

using quickhelp::ClassName;
using quickhelp::Db;
SceneView* Scene() { return Game::GameLevel().Get(); }
// Zero stands for no scene, so compare it just with ids known to be above zero.
int32_t SceneGroupId() { return Scene() != nullptr ? Scene()->SceneGroupId() : 0; }
UiCatalogue* Catalogue() { return Game::UI().Get() != nullptr ? &Game::UI()->Catalogue() : nullptr; }

void OpenBuildMenu() {
    if (UiCatalogue* catalogue = Catalogue()) {
        // Both the catalogue and the window may be missing, and then nothing opens.
        if (BuildingMenuUi* menu = catalogue->BuildingMenuUi.Instance()) menu->Open();
    }
}

// Prefers a building already standing in the scene and falls back to showing where to get one.
void ArrowAtViewOrGetBuilding(int32_t buildingDescId) {
    if (ObjView* view = QuickHelp::GetViewForDescId(buildingDescId)) {
        if (view->gameObject() != nullptr) QuickHelp::ShowArrowAndFocusCamera(*view->gameObject());
        // Ends here even when the view has no game object, so a building that exists never leads
        // to the advice on getting one.
        return;
    }
    QuickHelp::ShowWhereToGetBuilding(buildingDescId, true, true);
}

// Accepts null, so the plot searches below can pass on whatever they ended with.
void ArrowAtPlot(PlotBuildingView* plot) {
    if (plot != nullptr && plot->gameObject() != nullptr) QuickHelp::ShowArrowAndFocusCamera(*plot->gameObject());
}

// An orderboard desc is not itself a building. Its associatedUiBuildingDescId names the one to
// point at, and a value of zero or below means none is set up, which is logged.
void OrderboardHelp(int32_t orderboardDescId) {
    const auto board = Db() != nullptr ? Db()->GetById<OrderboardDesc>(orderboardDescId) : nullptr;
    if (board == nullptr) {
        engine::Debug::LogError("[QuickHelp] No orderboard desc for descId " + std::to_string(orderboardDescId));
        return;
    }
    if (board->associatedUiBuildingDescId <= 0) {
        engine::Debug::LogError("[QuickHelp] Orderboard Desc has no associated building setup");
        return;
    }
    ArrowAtViewOrGetBuilding(board->associatedUiBuildingDescId);
}

void CompleteOrdersHelp(const ConditionCompleteOrders& condition) {
    // This board is reached through a button in the head-up display, so the arrow goes beside that
    // button and the lookup of a board building is skipped.
    if (condition.targetDescId == QuickHelp::SecondHudOrderboardDescId) {
        QuickHelp::ShowArrowOnUi(OrderboardHUDButton::GetUiIdentifier(QuickHelp::SecondOrderboardUiBuildingDescId),
                                 ArrowDirections::Left);
        return;
    }
    OrderboardHelp(condition.targetDescId);
}

void FertilizeCropHelp() {
    // Crops are fertilized on friends' farms.
    if (Scene() == nullptr || !Scene()->IsFriendsFarm()) {
        QuickHelp::OpenFriendlist();
        return;
    }
    // Remembers the last plot passed over, as the place to point at when none qualifies.
    PlotBuildingView* lastPlot = nullptr;
    for (const auto& plot : ObjViewRegistry::Instance().GetViews<PlotBuildingView>()) {
        // The first plot with a growing, unfertilized crop wins. With an empty plot, a fertilized
        // one and a growing one in that order, the arrow goes to the third. If the third were
        // fertilized too, the loop would end and the arrow would still go there, as the last plot.
        if (plot->CurrentCropCycle() != nullptr && !plot->IsFertilized()) {
            ArrowAtPlot(plot.Get());
            return;
        }
        lastPlot = plot.Get();
    }
    ArrowAtPlot(lastPlot);
}

// Works through fallbacks: the farm scene, an empty plot, any plot at all, and last where to get
// the crop's item.
void PlantSeedHelp(const ConditionPlantSeed& condition) {
    // When this returns true the help is finished. The plots are searched just when it returns
    // false.
    if (QuickHelp::PointToOtherScene(QuickHelp::FarmSceneGroupDescId)) return;
    PlotBuildingView* lastPlot = nullptr;
    for (const auto& plot : ObjViewRegistry::Instance().GetViews<PlotBuildingView>()) {
        if (plot->CurrentCropCycle() == nullptr) {
            ArrowAtPlot(plot.Get());
            return;
        }
        // Each plot reaching this line has a crop, so the arrow later goes to the last planted one
        // when no plot is empty.
        lastPlot = plot.Get();
    }
    if (lastPlot != nullptr) {
        ArrowAtPlot(lastPlot);
        return;
    }
    // Reached with no plot in the scene. A target of zero or below names no crop, so there is
    // nothing further to show.
    if (condition.targetDescId <= 0) return;
    const auto crop = Db() != nullptr ? Db()->GetById<CropCycleDesc>(condition.targetDescId) : nullptr;
    if (crop == nullptr) {
        engine::Debug::LogError("[QuickHelp] No crop cycle desc for descId " + std::to_string(condition.targetDescId));
        return;
    }
    // The target is the crop cycle, while the player has to obtain an item, so the id is taken
    // from the cycle's result.
    QuickHelp::ShowWhereToGet(crop->resultItemDescId);
}

// The target is the scene group to decorate, and zero or below accepts any place. The order of the
// cases matters: standing in the wanted scene is tested before the house, so a player already in
// the house gets the build menu and is not sent to its entrance.
void PlaceDecorationHelp(const ConditionPlaceDecoration& condition) {
    const int32_t target = condition.targetDescId;
    if (target <= 0) {
        // On an adventure the player is sent to the farm first. Elsewhere, or with no scene, the
        // build menu opens at once.
        if (Scene() != nullptr && Scene()->IsAdventure()) QuickHelp::PointToOtherScene(QuickHelp::FarmSceneGroupDescId);
        else OpenBuildMenu();
    } else if (target == SceneGroupId()) {
        // The target is above zero here, so the zero that SceneGroupId gives without a scene
        // cannot match.
        OpenBuildMenu();
    } else if (target != QuickHelp::HouseSceneGroupDescId) {
        QuickHelp::PointToOtherScene(target);
    } else if (Scene() != nullptr && Scene()->IsAnyFarm()) {
        // From a farm the house is entered through its entrance building, so that is shown. From
        // other places the help points to the house scene.
        QuickHelp::ShowWhereToGetBuilding(QuickHelp::HouseEntranceBuildingDescId, true, true);
    } else {
        QuickHelp::PointToOtherScene(QuickHelp::HouseSceneGroupDescId);
    }
}

// On the player's own scene the help points at the farm's orderboard building, and a missing one
// is logged without opening the window. Away from it the orderboard window is opened directly.
void ReachPlayerLevelHelp() {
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

// Reads the target itself and not GetShownDesc, which would already have replaced a recipe by its
// result.
void StartProductionHelp(const ConditionStartProduction& condition) {
    const auto desc = Db() != nullptr ? Db()->GetById(condition.targetDescId) : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("[QuickHelp] RecipeDesc is NULL for descId " + std::to_string(condition.targetDescId));
        return;
    }
    if (const auto* recipe = dynamic_cast<const RecipeDesc*>(desc.get())) {
        // A recipe leads to its result: for a recipe whose result.descId is 500, the player is
        // shown where to get item 500.
        QuickHelp::ShowWhereToGetItem(recipe->result.descId);
    } else if (dynamic_cast<const BuildingDesc*>(desc.get()) != nullptr) {
        QuickHelp::ShowWhereToGetBuilding(desc->id, true, true);
    } else {
        engine::Debug::LogError("[QuickHelp] Condition points to desc of type '" + ClassName(*desc) +
                                "', but this condition only supports RecipeDesc and BuildingDesc");
    }
}

void TravelToHelp(const ConditionTravelTo& condition) {
    // Tested before the target, so inside any house the player is first shown the button back to
    // the farm, wherever the journey is to end.
    if (Scene() != nullptr && Scene()->IsAnyHouse()) {
        QuickHelp::ShowArrowOnUi("HUD.ReturnToFarmButton", ArrowDirections::Right);
    } else if (condition.targetDescId == QuickHelp::HouseSceneGroupDescId) {
        QuickHelp::ShowWhereToGetBuilding(QuickHelp::HouseEntranceBuildingDescId, true, true);
    } else {
        QuickHelp::PointToOtherScene(condition.targetDescId);
    }
}

// One class's guidance, run on the record of that very class.
struct ClassAction {
    // The key is the exact class. A class derived from a listed one would not match.
    std::type_index type;
    std::function<void(const Condition&)> run;
};

template <class C>
ClassAction For(std::function<void(const C&)> action) {
    // The cast relies on the key: ExecuteQuickHelp runs this just for a condition whose dynamic
    // type is C. Running the entry on another class would be undefined behaviour. The action is
    // captured by value, so it outlives this call.
    return {std::type_index(typeid(C)), [action](const Condition& c) { action(static_cast<const C&>(c)); }};
}

template <class C>
ClassAction ForAny(std::function<void()> action) {
    // For help that is the same whatever the condition holds, so the record is ignored and no cast
    // is needed.
    return {std::type_index(typeid(C)), [action](const Condition&) { action(); }};
}

void ToBuilding(int32_t buildingDescId) { QuickHelp::ShowWhereToGetBuilding(buildingDescId, true, true); }

// Shared by the cargo objectives that are played at the player's own board.
void ToCargoboard() { ArrowAtViewOrGetBuilding(QuickHelp::CargoboardUiBuildingDescId); }

void OpenFriendlistAtHelpFriends() {
    if (UiCatalogue* catalogue = Catalogue()) {
        if (FriendlistUi* friends = catalogue->FriendlistUi.Instance()) friends->OpenWithTab(FriendlistMode::HelpFriends);
    }
}

// The classes that carry an action; the others never ask (their records answer by
// themselves, Condition::ExecuteQuickHelp).
const std::map<std::type_index, std::function<void(const Condition&)>>& Actions() {
    // The table is built on the first call by a lambda run in place and kept for the rest of the
    // program. Entries must therefore capture nothing that belongs to one scene or window, and
    // they look such things up when they run.
    static const auto actions = [] {
        const ClassAction list[] = {
            For<ConditionItemSilo>([](const auto& c) { QuickHelp::ShowWhereToGetItem(c.targetDescId); }),
            For<ConditionItemPickup>([](const auto& c) { QuickHelp::ShowWhereToGetItem(c.targetDescId); }),
            For<ConditionCrafting>([](const auto& c) { QuickHelp::ShowWhereToGet(c.targetDescId); }),
            For<ConditionBuildingInteraction>(
                [](const auto& c) { QuickHelp::ShowWhereToGetBuilding(c.targetDescId, true, true); }),
            // Only construction sites count, then the build menu.
            For<ConditionBuildingOwned>(
                [](const auto& c) { QuickHelp::ShowWhereToGetBuilding(c.targetDescId, false, true); }),
            For<ConditionConstruct>([](const auto& c) { QuickHelp::ShowWhereToGetBuilding(c.targetDescId, false, false); }),
            For<ConditionConstructionSiteOwned>(
                [](const auto& c) { QuickHelp::ShowWhereToGetBuilding(c.targetDescId, false, false); }),
            For<ConditionBuildingUpgrade>([](const auto& c) { QuickHelp::ShowWhereToUpgradeBuilding(c.targetDescId); }),
            ForAny<ConditionComboMinigame>([] { ToBuilding(QuickHelp::ComboMinigameBuildingDescId); }),
            ForAny<ConditionUpgradeTool>([] { ToBuilding(QuickHelp::BlacksmithBuildingDescId); }),
            ForAny<ConditionUseFarmBuff>([] { ToBuilding(QuickHelp::FarmBuffBuildingDescId); }),
            ForAny<ConditionAskForCargoHelp>(&ToCargoboard),
            ForAny<ConditionCompleteCargoBoat>(&ToCargoboard),
            ForAny<ConditionFillCargoCrate>(&ToCargoboard),
            ForAny<ConditionFillFriendCargoCrate>(&OpenFriendlistAtHelpFriends),
            ForAny<ConditionFriendAdd>(&QuickHelp::OpenFriendlist),
            ForAny<ConditionSendGift>(&QuickHelp::OpenFriendlist),
            ForAny<ConditionCompleteMapQuest>(
                [] { QuickHelp::ShowArrowOnUi("HUD.WorldMapButton", ArrowDirections::Right); }),
            ForAny<ConditionCollectProduction>(&QuickHelp::ShowWhereToGetAnyProducedGood),
            For<ConditionEnterArea>([](const auto& c) { QuickHelp::ShowWhereAreaIs(c.targetDescId); }),
            For<ConditionInteraction>([](const auto& c) {
                // A target of 42 shows object 42, while 0 or a negative value falls back to the id
                // for any interaction object.
                QuickHelp::ShowWhereToGetObject(c.targetDescId > 0 ? c.targetDescId
                                                                   : QuickHelp::AnyInteractionObjectDescId);
            }),
            ForAny<ConditionSpendEnergy>([] { QuickHelp::ShowWhereToGetObject(QuickHelp::AnyInteractionObjectDescId); }),
            For<ConditionUnlockFarmExpansion>([](const auto& c) { QuickHelp::ShowWhereToGetObject(c.targetDescId); }),
            For<ConditionCompleteOrders>(&CompleteOrdersHelp),
            For<ConditionGetOrderboardChest>([](const auto& c) { OrderboardHelp(c.targetDescId); }),
            ForAny<ConditionFertilizeCrop>(&FertilizeCropHelp),
            For<ConditionPlantSeed>(&PlantSeedHelp),
            For<ConditionPlaceDecoration>(&PlaceDecorationHelp),
            ForAny<ConditionReachPlayerLevel>(&ReachPlayerLevelHelp),
            For<ConditionStartProduction>(&StartProductionHelp),
            For<ConditionTravelTo>(&TravelToHelp),
        };
        std::map<std::type_index, std::function<void(const Condition&)>> byClass;
        // emplace keeps the first entry for a class, so a second line for the same class would be
        // ignored without notice.
        for (const ClassAction& entry : list) byClass.emplace(entry.type, entry.run);
        return byClass;
    }();
    return actions;
}

}  // namespace

// Called through Condition::QuickHelpAction, which RegisterQuests sets.
void QuickHelp::ExecuteQuickHelp(const Condition& condition) {
    // typeid on the reference gives the condition's actual class, not Condition, and that is what
    // the table is keyed by.
    const auto action = Actions().find(std::type_index(typeid(condition)));
    // The kinds without an action do nothing, as their button promises nothing more.
    if (action != Actions().end()) action->second(condition);
}

}  // namespace tolvan
