// The build menu from the shipped template over a small farm menu: the opening, the tabs and
// their buildings, the new-building marks in the progression store, the order of a tab's
// list, the tutorial's short lists, the rows of buildings at their limit, the start of
// placement mode once the menu has closed, and the HUD build button's badge.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingStatistics.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/records/BuildMenuDesc.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/ui/BuildingMenuEntryUi.h"
#include "buildings/ui/BuildingMenuTab.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "core/Account.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/DescProgression.h"
#include "support/HundredPerLevelCurve.h"
#include "support/LogCapture.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/BuildingButtonUi.h"
#include "ui/hud/IBuildMenuWindow.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/assets/AssetManager.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

// Runs the build menu on a farm scene with design records made by each test. SetUp fills the
// global state the menu depends on: player, level, asset stage and current scene. Menu then
// registers the buildings and the menu record that lists them, and the tests open the menu, tap
// through it and compare its rows as short strings. Owned copies come from BuildingStatistics and
// the limits already shown from DescProgression; together with the level they decide which rows
// appear, in what order and which count as new. Those stores and the records are global, so
// TearDown clears them.
constexpr int64_t kMe = 1001;
constexpr int32_t kMenu = 220900;

// Answers yes to both questions, so the current scene passes for the player's own farm.
class OwnFarm : public SceneView {
public:
    bool IsAnyFarm() const override { return true; }
    bool IsMyScene() const override { return true; }
};

// The tests fill this by position, so the order of the fields matters: {230972, 0, 2, 6} is tab 0,
// limit 2, level requirement 6.
struct Building {
    int32_t id;
    int32_t tab;
    // -1 stands for unlimited.
    int32_t limit;
    int32_t levelRequirement = 0;
    bool alwaysShowInMenu = false;
    // A second limit row from this level on (0: none).
    int32_t laterLevel = 0;
};

class BuildingMenuUiTest : public testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Levels are worked out from the experience total, so the curve has to be registered
        // before SetLevel can have an effect.
        FrontEnd::Instance()->DesignDB().Register(testing::HundredPerLevelCurve());
        // Own registers its copies for this player; with another id here they would not count as
        // the player's.
        Game::Account().MyPlayerId = kMe;
        SetLevel(5);
        // The experience has arrived: tabs act on a tap only then.
        Game::PlayerExp().IsLoaded.Set();
        // In the tutorial stage the menu shortens its tabs, so the other tests need every stage.
        AssetManager::Instance().SetRequiredStage(AssetStage::All);
        engine::GameObject* scene = engine::GameObject::Create("Farm");
        auto* farm = scene->AddComponent<OwnFarm>();
        // The menu finds its record through the scene's group record. Only the id is set here; the
        // record itself follows when a test calls Menu.
        farm->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        farm->SceneGroupDesc_->buildMenuDescId = kMenu;
        Game::GameLevel() = farm;
    }
    void TearDown() override {
        // Existing may return null, as a handler is there only if a test used placement.
        if (PlacementHandler* handler = PlacementHandler::Existing()) engine::Object::Destroy(handler->gameObject());
        if (SceneView* scene = Game::GameLevel().Get()) engine::Object::Destroy(scene->gameObject());
        Game::GameLevel() = {};
        // Lets the destroyed objects go before the records they refer to are unregistered.
        Step();
        // An id can be listed several times, or already be unregistered by its test, so Unregister
        // has to put up with unknown ids.
        for (const int32_t id : registered) FrontEnd::Instance()->DesignDB().Unregister(id);
        Game::BuildingStatistics().ClearData();
        Game::DescProgression() = DescProgression();
        AssetManager::Instance().ResetStages();
        Game::PlayerExp().IsLoaded.Unset();
        PopupTest::TearDown();
    }
    // Rows compares visible text, so these words are part of the expected strings. The placeholder
    // is filled in on the way: "Unlocks at level {unlocklevel}" shows as "Unlocks at level 8".
    std::vector<StringPair> Texts() const override {
        return {{"building_menu.entry.on_farm", "On the farm"},
                {"building_menu.entry.unlocked_at", "Unlocks at level {unlocklevel}"},
                {"building_menu.placement.free", "Free"},
                {"building_menu.entry.in_storage", "In storage:"}};
    }
    // A level starts at (level - 1) * 100 points, so level 5 is a total of 400 and level 7 one of
    // 600.
    static void SetLevel(int level) { Game::PlayerExp().SetTotal((level - 1) * 100); }

    // Can be called again with the same ids, as the loops over cases do; the newer record then has
    // to take the place of the older.
    void Menu(const std::vector<Building>& buildings, int tabs = 2) {
        auto menu = std::make_shared<BuildMenuDesc>();
        menu->id = kMenu;
        // The icons stay null; their number sets how many tab indices there are.
        menu->tabIcons.resize(tabs);
        for (int k = 0; k < tabs; ++k) menu->locaTabNames.push_back("tab" + std::to_string(k));
        for (const Building& b : buildings) {
            menu->tabBuildings.emplace_back(b.id, b.tab);
            // From level 1: a single row from level 0 hides a building until it is unlocked.
            nlohmann::json limits = {{{"level", 1}, {"limit", b.limit}}};
            // The later row allows one copy more. With limit 1 and later level 8, the building has
            // limit 1 from level 1 and limit 2 from level 8.
            if (b.laterLevel > 0) limits.push_back({{"level", b.laterLevel}, {"limit", b.limit + 1}});
            const nlohmann::json record = {{"locaName", "b" + std::to_string(b.id)},
                                           {"levelRequirement", b.levelRequirement},
                                           {"alwaysShowInMenu", b.alwaysShowInMenu},
                                           {"placementLimits", {{"limits", limits}}},
                                           {"variants", {{{"variant", 1}, {"size", {2, 2}}, {"Model", {{"name", "M"}}}}}}};
            // The type matters for the build button's badge, which leaves decorations out until
            // level 7.
            auto desc = std::make_shared<DecorationBuildingDesc>();
            engine::ReadContext context;
            engine::TypeRegistry::Find(std::type_index(typeid(DecorationBuildingDesc)))->ReadFields(desc.get(), record, context);
            EXPECT_EQ(context.ErrorCount(), 0);
            // The JSON carries neither id nor name, and both are needed: the id for the database
            // and the name for Rows.
            desc->id = b.id;
            desc->name = "b" + std::to_string(b.id);
            Add(desc);
        }
        Add(menu);
    }
    void Add(const std::shared_ptr<ObjDesc>& desc) {
        FrontEnd::Instance()->DesignDB().Register(desc);
        registered.push_back(desc->id);
    }
    static void Own(int32_t descId, int count) {
        // A construction site counts as an owned copy, so no finished buildings have to be placed.
        for (int i = 0; i < count; ++i) Game::BuildingStatistics().RegisterConstructionSite(descId, kMe);
    }

    BuildingMenuUi* OpenMenu() {
        BuildingMenuUi* menu = manager->GetUiElementInstance<BuildingMenuUi>();
        menu->Open();
        // The first opening shows the menu only after its tabs are built: it is still hidden after
        // 0.1 and shown by 0.3.
        Frames(0.3);
        return menu;
    }
    BuildingMenuTab* TabAt(BuildingMenuUi& menu, int32_t index) {
        // Matches by TabIndex and not by position, because an index without buildings has no tab.
        // Null means that there is no such tab.
        for (BuildingMenuTab* tab : menu.tabsParent->gameObject()->GetComponentsInChildren<BuildingMenuTab>(false))
            if (tab->TabIndex == index) return tab;
        return nullptr;
    }
    // The rows shown, as "name count cost-or-note [locked] [off]" in list order.
    static std::vector<std::string> Rows(BuildingMenuUi& menu) {
        std::vector<std::string> rows;
        for (const auto& handle : menu.activeMenuEntries) {
            const BuildingMenuEntryUi* entry = handle.Get();
            std::string row = entry->BuildingDesc->name;
            // Only active parts are added, so a row reads as the player sees it: a locked building
            // has no count, as in "b230941 Unlocks at level 8 [off]".
            if (entry->buildingCount->gameObject()->activeSelf()) row += " " + entry->buildingCount->text();
            if (entry->stashIndicator->gameObject()->activeSelf()) row += " " + entry->stashIndicator->text();
            if (entry->lockLevel->gameObject()->activeSelf()) row += " " + entry->lockLevel->text();
            if (!entry->button->interactable()) row += " [off]";
            rows.push_back(row);
        }
        return rows;
    }
    BuildingMenuUi* ShowTab(int32_t index) {
        BuildingMenuUi* menu = OpenMenu();
        // The tab is used unchecked, so the asked index needs at least one building in the menu
        // record, even if none of them ends up as a row.
        Tap(TabAt(*menu, index)->button.Get());
        Frames(1.0);
        return menu;
    }

    std::vector<int32_t> registered;
    testing::LogCapture log;
};

TEST_F(BuildingMenuUiTest, OpeningShowsATabPerIconWithBuildingsAndATabTapListsItsBuildings) {
    // Three icons, but buildings in tabs 0 and 1 alone, so index 2 is the empty one.
    Menu({{230901, 0, 3}, {230902, 1, 2}, {230903, 1, 4}}, 3);
    std::vector<std::string> menus;
    auto pressed = testing::TestIsolation::Listen<TolvanEvent::MenuButtonPressed>(
        [&](const std::string& menu) { menus.push_back(menu); });
    BuildingMenuUi* menu = manager->GetUiElementInstance<BuildingMenuUi>();
    menu->Open();
    Step(0.1);
    EXPECT_FALSE(menu->IsShown) << "the first opening waits for the tabs to be built";
    Frames(0.2);
    ASSERT_TRUE(menu->IsShown);
    EXPECT_EQ(menus, std::vector<std::string>{"BuildingMenu"});
    EXPECT_TRUE(menu->tabScreen->activeSelf());
    EXPECT_NE(TabAt(*menu, 0), nullptr);
    EXPECT_NE(TabAt(*menu, 1), nullptr);
    EXPECT_EQ(TabAt(*menu, 2), nullptr) << "a tab index without buildings gets no tab";

    Tap(TabAt(*menu, 1)->button.Get());
    Frames(1.0);
    EXPECT_TRUE(menu->buildingsScreen->activeSelf());
    EXPECT_FALSE(menu->tabScreen->activeSelf());
    EXPECT_EQ(Rows(*menu), (std::vector<std::string>{"b230902 0/2", "b230903 0/4"}));

    // The way back needs no frames: the screens have switched by the time the tap returns.
    Tap(menu->backButton.Get());
    EXPECT_TRUE(menu->tabScreen->activeSelf());
    EXPECT_FALSE(menu->buildingsScreen->activeSelf());
}

TEST_F(BuildingMenuUiTest, ANewBuildingShowsOnceAfterItsLimitGrewAndTheTappedMarkerStays) {
    struct Case {
        const char* what;
        int32_t limit;
        int owned;
        int32_t stored;
        bool isNew;
        int32_t storedAfter;
    };
    // A building is new if its limit is above the stored value and fewer copies are owned than it
    // allows. Limit 3 with 1 owned and 2 stored is new; with 3 owned it is not, yet 3 is stored
    // all the same. A tapped building keeps its marker of 1000000 with the shown limit added:
    // 1000000 + 2 = 1000002.
    const Case cases[] = {
        {"limit grew past the shown one", 3, 1, 2, true, 3},
        {"limit shown already", 3, 1, 3, false, 3},
        {"every copy built", 3, 3, 2, false, 3},
        {"unlimited never counts as new", -1, 0, 0, false, -1},
        {"tapped before the menu showed it", 2, 0, 1000000, true, 1000002},
        {"tapped and shown", 2, 0, 1000002, false, 1000002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu({{230911, 0, c.limit}});
        Own(230911, c.owned);
        Game::DescProgression().UpdateDescIds({{230911, c.stored}});
        auto desc = FrontEnd::Instance()->DesignDB().GetById<BuildingDesc>(230911);
        // Has to be asked before the update below, which stores the limit and so ends the new
        // state.
        EXPECT_EQ(BuildingMenuUi::ShouldDisplayNotification(*desc), c.isNew);
        // The same state drives the sorting: -1 puts a new building ahead of the rest.
        EXPECT_EQ(desc->GetBuildMenuSorting(false) == -1, c.isNew);
        BuildingMenuUi::UpdateNotificationBuildingProgression(*desc);
        EXPECT_EQ(Game::DescProgression().GetValue(230911), c.storedAfter);
        EXPECT_FALSE(BuildingMenuUi::ShouldDisplayNotification(*desc)) << "shown once";
        // Copies add up in the global statistics, so without this the next case would start with
        // those of the last one. The stored value is simply overwritten.
        Game::BuildingStatistics().ClearData();
    }
}

TEST_F(BuildingMenuUiTest, ATabListsNewBuildingsFirstThenByLevelAndEqualKeysByDescId) {
    // Level 5: 230923 is new (nothing stored), the others were shown with their limit.
    Menu({{230925, 0, 2, 3}, {230921, 0, 2, 3}, {230922, 0, 2, 1}, {230923, 0, 2, 4}});
    Game::DescProgression().UpdateDescIds({{230925, 2}, {230921, 2}, {230922, 2}});
    // 230923 leads although its level requirement, 4, is the highest. Then comes 230922 with level
    // 1, and the two with level 3 follow by id although the menu record lists them the other way
    // round.
    EXPECT_EQ(Rows(*ShowTab(0)), (std::vector<std::string>{"b230923 0/2", "b230922 0/2", "b230921 0/2", "b230925 0/2"}));
}

TEST_F(BuildingMenuUiTest, APreselectedBuildingOpensStraightOnItsTabAndSortsFirst) {
    Menu({{230931, 0, 2}, {230932, 1, 2}, {230933, 1, 2}});
    // The stored values equal the limits, so nothing is new and 230933 can only come first by
    // being preselected; by id, 230932 would lead.
    Game::DescProgression().UpdateDescIds({{230931, 2}, {230932, 2}, {230933, 2}});
    BuildingMenuUi* menu = manager->GetUiElementInstance<BuildingMenuUi>();
    menu->OpenWithBuilding(FrontEnd::Instance()->DesignDB().GetById<BuildingDesc>(230933));
    Frames(1.0);
    EXPECT_TRUE(menu->buildingsScreen->activeSelf());
    EXPECT_EQ(Rows(*menu), (std::vector<std::string>{"b230933 0/2", "b230932 0/2"}));
}

TEST_F(BuildingMenuUiTest, RowsOfBuildingsAtTheirLimit) {
    struct Case {
        const char* what;
        Building building;
        std::vector<std::string> rows;
    };
    // Each case owns one copy of a building with limit 1 at level 5. Without alwaysShowInMenu it
    // gets no row. In the last case the limit grows to 2 at level 8, so the row names that level
    // in place of the count.
    const std::vector<Case> cases = {
        {"at the limit and hidden", {230941, 0, 1}, {}},
        {"always shown: on the farm, not tappable", {230941, 0, 1, 0, true}, {"b230941 1/1 On the farm [off]"}},
        {"more copies at a later level: locked with that level",
         {230941, 0, 1, 0, true, 8},
         {"b230941 Unlocks at level 8 [off]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menu({c.building});
        Own(c.building.id, 1);
        BuildingMenuUi* menu = ShowTab(0);
        EXPECT_EQ(Rows(*menu), c.rows);
        menu->Close();
        Step();
        // The menu object has to go, so that the next case builds its tabs from its own record and
        // not on top of this one's.
        engine::Object::Destroy(menu->gameObject());
        Step();
        Game::BuildingStatistics().ClearData();
        for (const int32_t id : registered) FrontEnd::Instance()->DesignDB().Unregister(id);
    }
}

TEST_F(BuildingMenuUiTest, TheTutorialStageShortensTheTabsUntilEveryAssetIsLoaded) {
    AssetManager::Instance().ResetStages();
    // Has to be off before the stage is asked for, so that the later stages stay unloaded and the
    // tutorial limit applies.
    AssetManager::Instance().LoadStagesImmediately = false;
    AssetManager::Instance().SetRequiredStage(AssetStage::Tutorial);
    // Tab 1 is cut from three buildings to two, while tab 2 loses its single one, so more than a
    // cap of two per tab is at work.
    Menu({{230951, 1, 2}, {230952, 1, 2}, {230953, 1, 2}, {230954, 2, 2}}, 3);
    BuildingMenuUi* menu = OpenMenu();
    EXPECT_TRUE(menu->isTutorialBuildingLimitInEffect);
    ASSERT_NE(menu->GetTabBuildings(1), nullptr);
    EXPECT_EQ(menu->GetTabBuildings(1)->size(), 2u);
    EXPECT_EQ(menu->GetTabBuildings(2)->size(), 0u);
    menu->Close();
    AssetManager::Instance().LoadStagesImmediately = true;
    AssetManager::Instance().SetRequiredStage(AssetStage::All);
    // The limit is worked out again on each opening: the same menu now gives the full lists of
    // three and one.
    menu = OpenMenu();
    EXPECT_FALSE(menu->isTutorialBuildingLimitInEffect);
    EXPECT_EQ(menu->GetTabBuildings(1)->size(), 3u);
    EXPECT_EQ(menu->GetTabBuildings(2)->size(), 1u);
}

TEST_F(BuildingMenuUiTest, ATappedBuildingStartsPlacementOnlyOnceTheMenuHasClosed) {
    // The second building has its one copy already and gets no row, which makes entry 0 the first
    // building.
    Menu({{230961, 0, 2}, {230962, 0, 1}});
    Own(230962, 1);
    Game::DescProgression().UpdateDescIds({{230961, 2}, {230962, 1}});
    BuildingMenuUi* menu = ShowTab(0);
    ASSERT_EQ(menu->activeMenuEntries.size(), 1u) << "the building at its limit is not listed";
    Tap(menu->activeMenuEntries[0]->button.Get());
    // Both checks follow the tap without further frames, so the menu has closed and placement has
    // begun by then.
    EXPECT_FALSE(menu->IsShown);
    EXPECT_TRUE(PlacementHandler::IsInPlacementMode());
    EXPECT_EQ(PlacementHandler::Instance().ObjectContextId(), 230961);
    EXPECT_EQ(PlacementHandler::Instance().ObjectVariantId(), 1);
    PlacementHandler::Instance().ExitPlacementMode();
}

// Takes the place of the real window and counts the calls, so the button can be tested without
// building a menu.
class RecordingBuildMenu final : public IBuildMenuWindow {
public:
    void OpenBuildMenu() override { ++opened; }
    int opened = 0;
};

TEST_F(BuildingMenuUiTest, TheBuildButtonsBadgeCountsTheCopiesThePlayerMayBuild) {
    struct Case {
        const char* what;
        int level;
        int32_t stored;
        int badge;
    };
    // A decoration with limit 3 (counted from level 7), one with limit 2 from level 6.
    const Case cases[] = {
        {"decorations wait for level 7", 6, 0, 0},
        {"both counted, nothing stored", 7, 0, 1},
        {"the total was seen", 7, 5, 0},
    };
    // At level 7 the limits add up to 3 + 2 = 5. With nothing stored the badge shows 1 and not 5;
    // once 5 is stored it shows 0.
    Menu({{230971, 0, 3}, {230972, 0, 2, 6}});
    RecordingBuildMenu recording;
    IBuildMenuWindow* installed = IBuildMenuWindow::Installed();
    // The recorder is a local object, so the earlier window has to be installed again before the
    // test ends.
    IBuildMenuWindow::Install(&recording);
    engine::GameObject* holder = engine::GameObject::CreateWithRectTransform("BuildButton", manager->transform());
    // The button is never handed its badge, so the badge has to sit below the holder for the
    // button to find it.
    NotificationBadge* badge =
        engine::GameObject::CreateWithRectTransform("Badge", holder->transform())->AddComponent<NotificationBadge>();
    auto* button = holder->AddComponent<BuildingButtonUi>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLevel(c.level);
        // The total already seen is kept under the menu's own id, in the same store that holds the
        // shown limits under the building ids.
        Game::DescProgression().UpdateDescIds({{kMenu, c.stored}});
        button->UpdateNotificationBadge();
        EXPECT_EQ(badge->Value(), c.badge);
    }
    // A click opens the window and also stores the current total of 5, which is what clears the
    // badge.
    button->OnClick();
    EXPECT_EQ(recording.opened, 1);
    EXPECT_EQ(Game::DescProgression().GetValue(kMenu), 5);
    EXPECT_EQ(badge->Value(), 0);

    // The menu record still lists this id, so the count now meets a building without a record.
    // With 0 stored, the other building's limit of 3 alone would have raised the badge to 1; it
    // stays at 0 because the update stops without setting a value.
    FrontEnd::Instance()->DesignDB().Unregister(230972);
    Game::DescProgression().UpdateDescIds({{kMenu, 0}});
    button->UpdateNotificationBadge();
    EXPECT_NE(log.Output().find("BuildMenu: buildingDesc is null for id: 230972 - FIXME!"), std::string::npos);
    EXPECT_EQ(badge->Value(), 0) << "the badge stays as it was";
    IBuildMenuWindow::Install(installed);
}

}  // namespace
}  // namespace tolvan
