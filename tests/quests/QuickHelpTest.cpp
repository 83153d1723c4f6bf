// Quick help over the shipped windows and real views: which objective kinds offer it, where
// the arrow lands in the scene, which window opens, and how another scene is pointed at.

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "buildings/ToolBelt.h"
#include "buildings/records/BuildMenuDesc.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "engine/scene/GameObject.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "production/harvesting/HarvestableObjView.h"
#include "protocol/DecorationBuildingSpawnModule.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "quests/QuickHelp.h"
#include "quests/conditions/BuildingConditions.h"
#include "quests/conditions/ConditionStartProduction.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/conditions/OrderConditions.h"
#include "quests/conditions/SocialConditions.h"
#include "social/ui/FriendlistUi.h"
#include "support/BuildingSpawn.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/ToolDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Some of these ids are repeated as digits in expected strings, such as "WorldMap.Location.210006"
// for Forest, "BuildMenu.Building.231001" for Bench and '10101' for Wood. Changing a value here
// means changing those literals too.
constexpr int32_t Farm = 210001;
constexpr int32_t Forest = 210006;
constexpr int32_t Expedition = 210050;
constexpr int32_t House = 210019;
constexpr int32_t Wood = 10101;
constexpr int32_t ForestBerry = 10102;
constexpr int32_t Pine = 380001;
constexpr int32_t Oak = 380002;
constexpr int32_t Axe1 = 90101;
constexpr int32_t Bench = 231001;
constexpr int32_t FarmMenu = 250001;

// Replaces the three scene questions with plain fields, so a test can move the player to another
// kind of place by flipping flags, without loading a scene. The defaults describe a player
// standing on their own farm.
class Scene : public SceneView {
public:
    bool IsMyScene() const override { return mine; }
    bool IsAnyFarm() const override { return farm; }
    bool IsAnyHouse() const override { return house; }
    bool mine = true;
    bool farm = true;
    bool house = false;
};

// An objective of class C about `target` (for the classes that name one).
template <class C>
std::shared_ptr<Condition> Objective(int32_t target = 0) {
    auto condition = std::make_shared<C>();
    // The target is set only on classes derived from CounterTargetCondition. For others the
    // argument is dropped silently, which lets the same helper build objectives that name no
    // target.
    if constexpr (std::is_base_of_v<CounterTargetCondition, C>) condition->targetDescId = target;
    return condition;
}

// Enters through the condition's own method, unlike a direct call to QuickHelp::ExecuteQuickHelp,
// which takes the condition as an argument.
void Help(const std::shared_ptr<Condition>& condition) { condition->ExecuteQuickHelp(); }

class QuickHelpTest : public testing::ShippedWindowTest {
protected:
    // The descs must be registered before the scene is built, because the scene's group is looked
    // up by id in the same DesignDB.
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // The FrontEnd is a shared instance that TearDown does not remove, so it is created only
        // when none exists. Registering below must therefore cope with ids that an earlier test
        // has already put in.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        // Farm is the only group with a build menu and Expedition the only one flagged as an
        // expedition. The tests rely on those two differences to choose between routes.
        Group(Farm, FarmMenu, false);
        Group(Forest, 0, false);
        Group(Expedition, 0, true);
        Group(House, 0, false);
        // Wood comes from the scene the player stands in, ForestBerry from another one. That
        // difference decides whether help can stay in the scene or has to point elsewhere.
        Item(Wood, ItemType::RESOURCE, Farm);
        Item(ForestBerry, ItemType::RESOURCE, Forest);
        // The belt filled below holds an axe of level 1, so the pine (level 1) can be harvested
        // and the oak (level 3) cannot.
        Tree(Pine, 1);
        Tree(Oak, 3);
        auto bench = std::make_shared<DecorationBuildingDesc>();
        bench->sourceDescId = Farm;
        Register(bench, Bench);
        auto expeditionPost = std::make_shared<DecorationBuildingDesc>();
        expeditionPost->sourceDescId = Farm;
        // Registered under the id QuickHelp itself uses, so that a view spawned from this desc is
        // the one expedition help finds.
        Register(expeditionPost, QuickHelp::ExpeditionBuildingDescId);
        auto menu = std::make_shared<BuildMenuDesc>();
        menu->tabBuildings = {DescIndex(Bench, 0)};
        Register(menu, FarmMenu);
        auto axe = std::make_shared<ToolDesc>();
        axe->toolType = ToolType::AXE;
        axe->toolLevel = 1;
        Register(axe, Axe1);
        // The belt maps a tool type to a desc id, not to a level. The level comes from the desc
        // registered just above.
        Game::ToolBelt().UpdateToolList({{static_cast<int32_t>(ToolType::AXE), Axe1}});
        scene = engine::GameObject::Create("Scene")->AddComponent<Scene>();
        scene->SceneGroupDesc_ = FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(Farm);
        Game::GameLevel() = scene;
        me = engine::GameObject::Create("Me")->AddComponent<FarmerView>();
        Game::Me() = me;
        // This value is static and outlives a test. -1 matches none of the object ids spawned here
        // (11, 12, 21, 31), so a later match must come from the test's own help.
        QuickHelp::LastQuickHelpViewId = -1;
        // As the quests feature connects it.
        installedAction = Condition::QuickHelpAction;
        Condition::QuickHelpAction = [](const Condition& condition) { QuickHelp::ExecuteQuickHelp(condition); };
    }
    // Undoes the changes to global state so the next test starts clean. Views are destroyed while
    // the player and the scene are still set, and the base fixture comes down last.
    void TearDown() override {
        Condition::QuickHelpAction = installedAction;
        ObjViewRegistry::Instance().DestroyAllViews();
        Game::Me() = nullptr;
        Game::GameLevel() = nullptr;
        Game::ToolBelt() = ToolBelt();
        // A fresh registry drops actions still waiting for an element that never appeared. Left in
        // place, they could make Waits true in a later test.
        Game::TutorialManager().UiRegistry = ActionRegistry("UiRegistry");
        QuickHelp::LastQuickHelpViewId = -1;
        ShippedWindowTest::TearDown();
    }

    // T is deduced from the pointer, so the DesignDB receives the concrete desc type. The id has
    // to be set before registering, since lookups go by it.
    template <typename T>
    static void Register(std::shared_ptr<T> desc, int32_t id) {
        desc->id = id;
        desc->descName("desc " + std::to_string(id));
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    static void Group(int32_t id, int32_t buildMenu, bool expedition) {
        auto group = std::make_shared<SceneGroupDesc>();
        group->buildMenuDescId = buildMenu;
        group->isExpedition = expedition;
        Register(group, id);
    }
    static void Item(int32_t id, ItemType type, int32_t source) {
        auto item = std::make_shared<ItemDesc>();
        item->itemType = type;
        item->sourceDescId = source;
        Register(item, id);
    }
    // Both trees drop Wood, which makes each a candidate when help is asked for that item. They
    // differ only in id and required tool level.
    static void Tree(int32_t id, int32_t toolLevel) {
        auto tree = std::make_shared<HarvestableObjDesc>();
        tree->toolType = ToolType::AXE;
        tree->toolLevel = toolLevel;
        tree->sourceDescId = Farm;
        DropTableEntry drop;
        drop.descId = Wood;
        drop.weight = 1.0f;
        drop.maxAmount = 2;
        tree->dropEntries = {drop};
        Register(tree, id);
    }
    // Only x varies, so the distance between a tree and the player is controlled by one number.
    // The result is a plain pointer to a view that TearDown destroys through the registry.
    static ObjView* SpawnTree(int32_t descId, int32_t objId, float x) {
        protocol::HarvestableObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = descId;
        spawn.position = protocol::Vector3fModule(x, 0.0f, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.energyCost = 1;
        spawn.remainingInteractions = 3;
        return ObjViewFactory::CreateView(descId, objId, spawn).Get();
    }
    // Works for any registered decoration building, not just the bench: the expedition post is
    // spawned through it as well.
    static ObjView* SpawnBench(int32_t descId, int32_t objId) {
        return testing::SpawnBuilding(FrontEnd::Instance()->DesignDB().GetById(descId), objId, 1,
                                      protocol::DecorationBuildingSpawnModule{});
    }
    // The objects the arrows quick help left point at, oldest first.
    std::vector<std::string> ArrowTargets() const {
        std::vector<std::string> targets;
        // An arrow whose target no longer exists is still listed, as "<gone>", so size checks
        // count it too.
        for (const TutorialArrowUi* arrow : manager->gameObject()->GetComponentsInChildren<TutorialArrowUi>(true))
            targets.push_back(arrow->targetObject ? arrow->targetObject->name() : "<gone>");
        return targets;
    }
    // True while an action is queued for an element that has not registered yet. Once the element
    // is there, look for an arrow instead.
    static bool Waits(const std::string& identifier) {
        return Game::TutorialManager().UiRegistry.HasPendingActions(identifier);
    }
    bool MapShown() const {
        // Looks the map up without creating it, so the check cannot bring about what it tests.
        // Null means it was never opened and counts as not shown.
        const WorldMapUi* map = manager->Catalogue().WorldMapUi.NonCreateInstance().Get();
        return map != nullptr && map->gameObject()->activeSelf();
    }

    Scene* scene = nullptr;
    FarmerView* me = nullptr;
    std::function<void(const Condition&)> installedAction;
};

TEST_F(QuickHelpTest, AKindWhoseButtonPromisesNothingMoreDoesNothing) {
    // Objective returns the base pointer, which is what allows three different classes in one
    // initializer list.
    for (const auto& condition : {Objective<ConditionCompleteQuest>(Bench), Objective<ConditionQuestClaim>(Bench),
                                  Objective<ConditionDialogue>(Bench)}) {
        SCOPED_TRACE(condition->ToString());
        Help(condition);
        QuickHelp::ExecuteQuickHelp(*condition);
        EXPECT_TRUE(ArrowTargets().empty());
        EXPECT_FALSE(MapShown());
    }
}

TEST_F(QuickHelpTest, ResourceHelpPrefersTheClosestObjectThePlayerCanHarvest) {
    ObjView* pine = SpawnTree(Pine, 11, 8.0f);
    // With the axe of level 1, the pine at x = 8 wins over the oak at x = 2, so the last view id
    // becomes 11. With an empty belt neither qualifies, distance alone decides, and it becomes 12.
    SpawnTree(Oak, 12, 2.0f);  // closer, but it needs a better axe
    Help(Objective<ConditionItemSilo>(Wood));
    ASSERT_NE(pine, nullptr);
    EXPECT_EQ(ArrowTargets(), std::vector<std::string>{pine->gameObject()->name()});
    EXPECT_EQ(QuickHelp::LastQuickHelpViewId, 11);

    // Without the axe every tree is out of reach: the closest one is shown.
    Game::ToolBelt() = ToolBelt();
    EXPECT_TRUE(QuickHelp::QuickHelpResource(Wood, Farm));
    EXPECT_EQ(QuickHelp::LastQuickHelpViewId, 12);
}

TEST_F(QuickHelpTest, AnotherSceneIsPointedAtOnTheWorldMapOrThroughTheExpeditionBuilding) {
    QuickHelp::ShowWhereToGetItem(ForestBerry);
    EXPECT_TRUE(MapShown());
    // The map's location for the forest has the arrow, or gets it once it registers.
    const engine::GameObject* forest =
        Game::TutorialManager().UiRegistry.GetElementByIdentifier("WorldMap.Location.210006");
    // Either outcome is accepted, because it depends on whether the map has registered its
    // location by now.
    EXPECT_TRUE(Waits("WorldMap.Location.210006") ||
                (forest != nullptr && ArrowTargets() == std::vector<std::string>{forest->name()}));
    // The forest arrow may or may not exist yet, so the later check compares against this count
    // instead of a fixed number.
    const std::size_t before = ArrowTargets().size();

    // The player is already on the farm, so there is nowhere to point. The count was taken before
    // this call, so an arrow added here would break the before + 1 check as well.
    EXPECT_FALSE(QuickHelp::PointToOtherScene(Farm));

    ObjView* post = SpawnBench(QuickHelp::ExpeditionBuildingDescId, 21);
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(QuickHelp::PointToOtherScene(Expedition));
    const std::vector<std::string> targets = ArrowTargets();
    EXPECT_EQ(targets.size(), before + 1);
    EXPECT_NE(std::find(targets.begin(), targets.end(), post->gameObject()->name()), targets.end());
    // The expedition goes through its building alone: its map location is neither waited for nor
    // registered.
    EXPECT_FALSE(Waits("WorldMap.Location.210050"));
    EXPECT_EQ(Game::TutorialManager().UiRegistry.GetElementByIdentifier("WorldMap.Location.210050"), nullptr);
}

TEST_F(QuickHelpTest, APlaceWithoutSceneGroupIsLoggedAndPointsNowhere) {
    testing::LogCapture log;
    QuickHelp::ShowWhereAreaIs(777777);
    EXPECT_FALSE(MapShown());
    // The unknown area ends up as scene id -1, as the logged message shows. This makes sure that
    // id is not turned into a map location to wait for.
    EXPECT_FALSE(Waits("WorldMap.Location.-1"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[QuickHelp] Could not find sceneGroup for descId '-1'"));
}

TEST_F(QuickHelpTest, BuildingHelpCountsFinishedBuildingsOnlyWhereTheObjectiveSaysSo) {
    ObjView* bench = SpawnBench(Bench, 31);
    ASSERT_NE(bench, nullptr);
    Help(Objective<ConditionBuildingInteraction>(Bench));
    EXPECT_EQ(ArrowTargets(), std::vector<std::string>{bench->gameObject()->name()});

    // Owning one more counts construction sites only: the build menu opens at the bench.
    Help(Objective<ConditionBuildingOwned>(Bench));
    EXPECT_TRUE(Waits("BuildMenu.Building.231001"));
    // Still the single arrow count from the first help, as the second one is only waiting for its
    // menu entry.
    EXPECT_EQ(ArrowTargets().size(), 1u);
}

TEST_F(QuickHelpTest, SocialObjectivesOpenTheFriendList) {
    Help(Objective<ConditionFillFriendCargoCrate>());
    FriendlistUi* friends = manager->Catalogue().FriendlistUi.NonCreateInstance();
    ASSERT_NE(friends, nullptr);
    EXPECT_TRUE(friends->IsShown);
    EXPECT_EQ(friends->currentListMode, FriendlistMode::HelpFriends);
    // The same pointer is used after closing, so the test relies on the window object outliving
    // Close.
    friends->Close();
    Step(1.0);

    // Crops are fertilized on a friend's farm: on the own one the friend list opens.
    Help(Objective<ConditionFertilizeCrop>());
    EXPECT_TRUE(friends->IsShown);
}

TEST_F(QuickHelpTest, TravelHelpInsideAHouseAlwaysPointsAtTheWayBackToTheFarm) {
    // Only the flags change. The scene keeps the farm's group desc, so the result has to come from
    // IsAnyHouse and IsAnyFarm.
    scene->house = true;
    scene->farm = false;
    for (const int32_t target : {House, Forest}) {
        // Without a new registry, the action left waiting by the first target would satisfy the
        // check for the second.
        Game::TutorialManager().UiRegistry = ActionRegistry("UiRegistry");
        Help(Objective<ConditionTravelTo>(target));
        EXPECT_TRUE(Waits("HUD.ReturnToFarmButton")) << target;
        EXPECT_FALSE(MapShown());
    }
}

TEST_F(QuickHelpTest, DescsQuickHelpCannotUseAreLoggedAndChangeNothing) {
    // The cases cover two kinds of failure: 999999 is registered nowhere, while Wood, Bench and
    // Farm exist but have a desc type the objective cannot use.
    const struct {
        std::shared_ptr<Condition> condition;
        const char* error;
    } cases[] = {
        {Objective<ConditionStartProduction>(999999), "[QuickHelp] RecipeDesc is NULL for descId 999999"},
        {Objective<ConditionStartProduction>(Wood),
         "[QuickHelp] Condition points to desc of type 'ItemDesc', but this condition only supports RecipeDesc and "
         "BuildingDesc"},
        {Objective<ConditionItemPickup>(Bench),
         "[QuickHelp] Condition points to item with descId '231001', but this is not an ItemDesc"},
        {Objective<ConditionItemPickup>(999999), "[QuickHelp] ItemDesc is NULL for itemId 999999"},
        {Objective<ConditionCrafting>(Farm), "[QuickHelp] Could not provide information on how to get desc of type "
                                      "'SceneGroupDesc'"},
        {Objective<ConditionBuildingOwned>(Wood),
         "[QuickHelp] Condition points to building with descId '10101', but this is not a BuildingDesc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Created anew for each case, so a message logged by an earlier one cannot satisfy this
        // check.
        testing::LogCapture log;
        Help(c.condition);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
        EXPECT_TRUE(ArrowTargets().empty());
        EXPECT_FALSE(MapShown());
    }
}

}  // namespace
}  // namespace tolvan
