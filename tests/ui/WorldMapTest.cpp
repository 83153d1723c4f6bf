// The world map as the app ships it: which locations are current, locked, new or hold a
// quest, the badges of finished productions, the HUD button's count, and travel from a
// selected location.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/Events.h"
#include "economy/records/EventDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/PlayerExp.h"
#include "net/time/ServerTime.h"
#include "protocol/CharacterAnimationRequestModule.h"
#include "protocol/EventEndedResponseModule.h"
#include "protocol/EventListResponseModule.h"
#include "protocol/SceneNotificationsResponseModule.h"
#include "net/time/TimeFormatter.h"
#include "quests/DescProgression.h"
#include "quests/MapQuests.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "quests/records/QuestDesc.h"
#include "render/UiShaderExposer.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/widgets/ItemSlotPreviewUi.h"
#include "social/ui/MatchmakingFriendlistUi.h"
#include "social/Notifications.h"
#include "support/LogCapture.h"
#include "support/RecordingTravel.h"
#include "ui/widgets/NotificationBadge.h"
#include "ui/ShippedWindowTest.h"
#include "ui/worldmap/WorldMapButtonUi.h"
#include "ui/worldmap/WorldMapLevelInfoPanel.h"
#include "ui/worldmap/WorldMapUi.h"
#include "world/desc/DesignDBConstants.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Scene group ids, the keys of the map's locations. Entry looks for them among the entries of the
// shipped window, so they have to match the ids stored there.
constexpr int Farm = 210001;
constexpr int Village = 210017;
constexpr int Forest = 210006;
// Scene ids are a separate numbering: production notifications name a scene, map entries name a
// scene group, and the sceneDescId set in Group links the two.
constexpr int FarmScene = 60001;
constexpr int VillageScene = 60020;
constexpr int Goods1 = 1001, Goods2 = 1002, Crop = 1003, Resource = 1004;

// Makes the current scene the player's own farm. Which location on the map counts as current comes
// from the scene group the fixture assigns to it.
class OwnFarm : public SceneView {
public:
    bool IsMyScene() const override { return true; }
    bool IsAnyFarm() const override { return true; }
};

// Opens the shipped map window against a small set of registered records. Much of what the map
// reads is process-wide, so the fixture resets it on both sides of each test.
class WorldMapTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // The front end may already exist from an earlier test and is then reused, so records in
        // its design data can outlive the test that changed them.
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        auto curve = std::make_shared<ExperienceDesc>();
        curve->maxLevel = 10;
        // The first level costs nothing and each further one 100, so 200 points give level 3, 300
        // give level 4 and 500 give level 6.
        curve->levels.push_back({0, {}});
        for (int i = 1; i < 10; ++i) curve->levels.push_back({100, {}});
        Register(curve, 90001);
        // With the 300 points set below, the farm (0) and the village (4) are open and the forest
        // (6) is locked. Tests that do not set experience themselves rely on this.
        Group(Farm, FarmScene, 0, "scenegroup.farm");
        Group(Village, VillageScene, 4, "scenegroup.village");
        Group(Forest, 60025, 6, "scenegroup.forest");
        Item(Goods1, ItemType::GOOD);
        Item(Goods2, ItemType::GOOD);
        Item(Crop, ItemType::CROP);
        Item(Resource, ItemType::RESOURCE);
        Game::PlayerExp().SetTotal(300);  // level 4: the village's requirement
        Game::DescProgression() = DescProgression();
        Game::Notifications().SceneNotification = nullptr;
        Game::MapQuests() = MapQuests();
        auto* scene = engine::GameObject::Create("Scene")->AddComponent<OwnFarm>();
        // This marks the farm as the current location. The group has to be registered first, or
        // the lookup would have no record to return.
        scene->SceneGroupDesc_ = FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(Farm);
        Game::GameLevel() = scene;
        Game::InstallTravel(&travel);
        // An empty lookup leaves the map to the quests in Game::MapQuests(); tests that need just
        // a quest's state install a function instead.
        WorldMapUi::MapQuestLookup() = {};
        map = manager->GetUiElementInstance<WorldMapUi>();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        WorldMapUi::MapQuestLookup() = {};
        // The installed pointer refers to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        Game::InstallTravel(nullptr);
        Game::GameLevel() = nullptr;
        Game::PlayerExp().SetTotal(0);
        Game::DescProgression() = DescProgression();
        Game::Notifications().SceneNotification = nullptr;
        Game::MapQuests() = MapQuests();
        ShippedWindowTest::TearDown();
    }
    // The texts the expectations compare against. Placeholders in braces are filled in by the
    // interface: "Level {unlocklevel}" becomes "Level 4" for the village.
    std::vector<StringPair> Texts() const override {
        return {{"travel_screen.travel", "Travel"},
                {"travel_screen.youarehere", "You are here"},
                {"travel_screen.level", "Level {unlocklevel}"},
                {"scenegroup.farm", "My farm"},
                {"scenegroup.village", "Village"},
                {"expedition.travelbutton", "Expedition"},
                {"levelinfo.dailyquest.timeLeft", "Left: {timeLeft}"},
                {"levelinfo.dailyquest.nextIn", "Next: {timeLeft}"},
                {"quest.village.bring_wood", "Bring wood to the village"}};
    }

    template <typename T>
    static void Register(std::shared_ptr<T> desc, int id) {
        // The id is set before registering because the design data finds a record by it.
        desc->id = id;
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    // Registers a selectable location. The level is the lowest one at which it is unlocked, so 0
    // is open to everyone.
    static void Group(int id, int sceneDescId, int level, const char* name) {
        auto group = std::make_shared<SceneGroupDesc>();
        group->sceneDescId = sceneDescId;
        group->levelRequirement = level;
        group->selectable = true;
        group->locaName = name;
        Register(group, id);
    }
    static void Item(int id, ItemType type) {
        auto item = std::make_shared<ItemDesc>();
        item->itemType = type;
        Register(item, id);
    }
    // Returns null when the map has no entry for the group. Most callers dereference the result at
    // once, so they should ask for one of the ids above.
    WorldMapUiEntry* Entry(int sceneGroupId) const {
        for (const auto& entry : map->Locations())
            if (entry->sceneGroupDescId == sceneGroupId) return entry.Get();
        return nullptr;
    }
    // Finds the panel among the windows that already exist, so call it after the map has been
    // opened.
    WorldMapLevelInfoPanel* Panel() const { return manager->FindCachedUiElement<WorldMapLevelInfoPanel>(); }
    // A missing object counts as not shown, so a negative expectation also passes when the
    // reference is empty. It looks at the object's own switch and not at its parents.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(NotificationBadge* badge) { return badge != nullptr && badge->gameObject()->activeSelf(); }
    // Lists the visible badges in the order of the entry's badge slots, so the expected lists have
    // to be written in that order too.
    std::vector<NotificationBadge::BadgeVisuals> ProductionBadges(int sceneGroupId) const {
        std::vector<NotificationBadge::BadgeVisuals> shown;
        for (const auto& badge : Entry(sceneGroupId)->notificationBadges)
            if (Shown(badge.Get())) shown.push_back(badge->GetBadgeVisuals());
        return shown;
    }
    static std::string ButtonText(TolvanButton* button) {
        // The argument includes inactive children, so the label can be read even when its object
        // is switched off.
        return button->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
    // Replaces the whole notification message rather than adding to it. The tests call it before
    // opening the map, which then reads it.
    void Notify(std::vector<protocol::SceneNotificationsDataModule> notifications) {
        auto message = std::make_shared<protocol::SceneNotificationsResponseModule>();
        message->notifications = std::move(notifications);
        Game::Notifications().SceneNotification = message;
    }

    // Takes the place of real travel and records the scene group ids it is asked for, so a tap on
    // travel can be checked without leaving the scene.
    testing::RecordingTravel travel;
    WorldMapUi* map = nullptr;
};

TEST_F(WorldMapTest, OpeningOnTheOwnFarmMarksItAndShowsThatThePlayerIsThere) {
    map->Open();
    ASSERT_TRUE(map->Visible());
    WorldMapUiEntry* farm = Entry(Farm);
    ASSERT_NE(farm, nullptr);
    EXPECT_TRUE(farm->IsCurrentPlayerLocation());
    EXPECT_FALSE(farm->selectionToggle->isOn()) << "the current location's toggle is set off";
    EXPECT_EQ(map->SelectedLocation(), farm);
    WorldMapLevelInfoPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->headerText->text(), "My farm");
    EXPECT_EQ(ButtonText(panel->travelButtonPlayerArea.Get()), "You are here");
    EXPECT_FALSE(panel->travelButtonPlayerArea->interactable());
    // Opening the map also tells the server what the player's character is doing, so the latest
    // animation request has to name the world map.
    const auto states = sender.Sent<protocol::CharacterAnimationRequestModule>();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back()->state, protocol::CharacterAnimationState::UI_WORLD_MAP);
}

// One experience total and the locks that should follow from it; the farm needs level 0 and is
// left out.
struct LockCase {
    const char* name;
    int experience;
    bool villageLocked;
    bool forestLocked;
};

class WorldMapLockTest : public WorldMapTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(WorldMapLockTest, ALocationIsLockedBelowItsLevelOnly) {
    Game::PlayerExp().SetTotal(GetParam().experience);
    map->Open();
    for (auto [id, locked] :
         {std::pair{Village, GetParam().villageLocked}, std::pair{Forest, GetParam().forestLocked}}) {
        WorldMapUiEntry* entry = Entry(id);
        EXPECT_EQ(entry->IsLocked(), locked) << id;
        EXPECT_EQ(Shown(entry->lockIcon), locked) << id;
        // Name and lock icon take turns: a locked entry hides its name and fades its backing
        // circle to half opacity.
        EXPECT_EQ(entry->locationNameText->gameObject()->activeSelf(), !locked) << id;
        EXPECT_FLOAT_EQ(entry->icnBackerCircle->color().a, locked ? 0.5f : 1.0f) << id;
        EXPECT_EQ(Shown(entry->unlockNotificationBadge.Get()), !locked) << "a locked location is never new: " << id;
    }
}

// The totals reach levels 3, 4 and 6 against requirements of 4 and 6, so the last two cases check
// that reaching a level exactly is enough to unlock.
INSTANTIATE_TEST_SUITE_P(Levels, WorldMapLockTest,
                         ::testing::Values(LockCase{"BelowTheVillage", 200, true, true},
                                           LockCase{"AtTheVillagesLevel", 300, false, true},
                                           LockCase{"AtTheForestsLevel", 500, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A location's stored value runs from 0, not seen, over 1, seen on the open map, to 2, selected.
// The HUD count drops at 1, while the badge on the map stays until 2.
TEST_F(WorldMapTest, ANewLocationStaysMarkedUntilSelectedButCountsOnTheHudOnlyUntilSeen) {
    WorldMapButtonUi* button = engine::GameObject::CreateWithRectTransform("Button")->AddComponent<WorldMapButtonUi>();
    // The button is built bare here, without its shipped layout, so it has to be given the
    // locations it counts.
    for (int id : {Farm, Village, Forest})
        button->sceneGroupDescs.push_back(FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(id));
    EXPECT_EQ(button->NewLocationCount(), 2) << "the farm and the village; the forest is out of reach";
    map->Open();
    EXPECT_EQ(button->NewLocationCount(), 0) << "opening the map marks every unlocked location as seen";
    EXPECT_EQ(Game::DescProgression().GetValue(Village), 1);
    EXPECT_EQ(Game::DescProgression().GetValue(Forest), 0);
    EXPECT_EQ(Game::DescProgression().GetValue(Farm), 2) << "the current location is selected, which clears it";
    map->Close();
    map->Open();
    EXPECT_TRUE(Shown(Entry(Village)->unlockNotificationBadge.Get())) << "seen, not yet selected";
    EXPECT_FALSE(Shown(Entry(Farm)->unlockNotificationBadge.Get()));
    // Switching the toggle on is how the tests select a location; the map reacts to the change at
    // once, without a frame in between.
    Entry(Village)->selectionToggle->SetIsOn(true);
    EXPECT_EQ(map->SelectedLocation(), Entry(Village));
    EXPECT_FALSE(Shown(Entry(Village)->unlockNotificationBadge.Get()));
    EXPECT_EQ(Game::DescProgression().GetValue(Village), 2);
    map->Close();
    map->Open();
    EXPECT_FALSE(Shown(Entry(Village)->unlockNotificationBadge.Get())) << "a cleared location stays cleared";
}

TEST_F(WorldMapTest, TheQuestBubbleShowsOnUnlockedLocationsWithAMapQuestAndItsCheckmarkWhenDone) {
    // The forest does have a quest here, so its missing bubble comes from the lock, while the
    // farm's comes from having no quest.
    WorldMapUi::MapQuestLookup() = [](int32_t id) -> std::optional<WorldMapQuestState> {
        if (id == Village) return WorldMapQuestState{true};
        if (id == Forest) return WorldMapQuestState{false};
        return std::nullopt;
    };
    map->Open();
    EXPECT_TRUE(Shown(Entry(Village)->questBubbleObject));
    EXPECT_TRUE(Shown(Entry(Village)->questBubbleCheckmark));
    EXPECT_FALSE(Shown(Entry(Forest)->questBubbleObject)) << "locked";
    EXPECT_FALSE(Shown(Entry(Farm)->questBubbleObject)) << "no quest";
}

// One set of productions in the village and the badges they should lead to; an empty list means
// that none may show.
struct BadgeCase {
    const char* name;
    std::vector<std::pair<int, long>> productions;  // desc id, finish time relative to now (ms)
    std::vector<NotificationBadge::BadgeVisuals> expected;
};

class WorldMapBadgeTest : public WorldMapTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(WorldMapBadgeTest, FinishedProductionsShowOneBadgePerKind) {
    // The time is read once, so all offsets share one base. The clock can only have moved on when
    // the map opens, so an offset of 0 counts as finished.
    const std::int64_t now = ServerTime::GetCurrentServerTime();
    std::vector<protocol::SceneNotificationsDataModule> notifications;
    for (auto [descId, offset] : GetParam().productions) notifications.emplace_back(VillageScene, now + offset, descId);
    notifications.emplace_back(FarmScene, now, Goods1);  // the current location shows none
    Notify(notifications);
    map->Open();
    EXPECT_EQ(ProductionBadges(Village), GetParam().expected);
    EXPECT_TRUE(ProductionBadges(Farm).empty());
}

using V = NotificationBadge::BadgeVisuals;
// Badges are grouped by kind and not by item, so two different goods give one badge. The running
// case ends a minute ahead, far longer than the test takes.
INSTANTIATE_TEST_SUITE_P(
    Productions, WorldMapBadgeTest,
    ::testing::Values(BadgeCase{"TwoGoodsShowOneGoodsBadge", {{Goods1, -5000}, {Goods2, -1}}, {V::GoodsIcon}},
                      BadgeCase{"CropsAndGoodsShowTwo", {{Crop, -5000}, {Goods1, -5000}}, {V::CropsIcon, V::GoodsIcon}},
                      BadgeCase{"FinishingNowCounts", {{Crop, 0}}, {V::CropsIcon}},
                      BadgeCase{"StillRunningShowsNone", {{Crop, 60000}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldMapTest, AnUnsupportedItemTypeIsLoggedAndShowsNoBadge) {
    // The capture has to exist before the map opens, since the error is logged while the badges
    // are being set up.
    testing::LogCapture log;
    Notify({protocol::SceneNotificationsDataModule(VillageScene, ServerTime::GetCurrentServerTime() - 1, Resource)});
    map->Open();
    EXPECT_TRUE(ProductionBadges(Village).empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trying to activate an notification for unsupported itemType: "));
}

TEST_F(WorldMapTest, SelectingAnotherLocationAndTappingTravelClosesTheMapAndTravelsThere) {
    map->Open();
    // The village has neither a quest nor resource previews here, so the panel uses its player
    // area block; the quest and resource tests below get the adventure zone block for the same
    // location.
    Entry(Village)->selectionToggle->SetIsOn(true);
    WorldMapLevelInfoPanel* panel = Panel();
    EXPECT_EQ(panel->headerText->text(), "Village");
    EXPECT_EQ(panel->levelText->text(), "Level 4");
    ASSERT_TRUE(Shown(panel->unlockedPlayerArea));
    EXPECT_EQ(ButtonText(panel->travelButtonPlayerArea.Get()), "Travel");
    Tap(panel->travelButtonPlayerArea.Get());
    // Travel is asked for by scene group id, not by scene id, and exactly once.
    EXPECT_THAT(travel.travelledTo, ::testing::ElementsAre(Village));
    EXPECT_FALSE(map->Visible());
    EXPECT_FALSE(map->IsSubscribed());
    // Closing has to send a further request, or the character would stay in its map-reading state
    // for others.
    EXPECT_EQ(sender.Sent<protocol::CharacterAnimationRequestModule>().back()->state,
              protocol::CharacterAnimationState::IDLE);
}

// Leaving the list of friends to take along brings the location's panel back while the map
// still shows; once the map has closed there is no panel to bring back.
TEST_F(WorldMapTest, ClosingTheFriendsToTakeAlongBringsBackTheLocationPanelOnlyWhileTheMapShows) {
    map->Open();
    Entry(Village)->selectionToggle->SetIsOn(true);
    WorldMapLevelInfoPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    MatchmakingFriendlistUi* list = manager->GetUiElementInstance<MatchmakingFriendlistUi>();
    ASSERT_NE(list, nullptr);
    // Opens and closes the friend list as a player backing out would, then lets a second pass so
    // that whatever follows the closing has finished.
    const auto takeAlongAndLeave = [&] {
        list->Setup(Village, false, false);
        list->Open();
        list->Close();
        Step(1.0);
    };
    // The panel is closed first, so finding it shown afterwards can only be the work of leaving
    // the friend list.
    panel->Close();
    Step(1.0);
    takeAlongAndLeave();
    EXPECT_TRUE(panel->IsShown);

    map->Close();
    Step(1.0);
    takeAlongAndLeave();
    EXPECT_FALSE(panel->IsShown) << "not opened inside the closed map";
}

TEST_F(WorldMapTest, ALockedLocationShowsItsLockInThePanel) {
    map->Open();
    // A locked location can still be selected; the panel then shows its lock in place of the
    // travel area.
    Entry(Forest)->selectionToggle->SetIsOn(true);
    EXPECT_TRUE(Shown(Panel()->lockedAdventureZone));
    EXPECT_FALSE(Shown(Panel()->unlockedPlayerArea));
}

// The countdown runs to the next UTC midnight in whole seconds: a started second is not
// counted, and midnight itself starts a full day.
TEST(WorldMapCountdownTest, TheDailyQuestCountdownRunsToTheNextUtcMidnight) {
    constexpr std::int64_t day = 24LL * 60 * 60 * 1000;
    // A whole number of days since the epoch is a UTC midnight, so the cases can be written as
    // offsets from it.
    const std::int64_t midnight = 20000 * day;
    // Just after midnight 86,399,999 ms remain and count as 86,399,000. With 1,001 ms left the
    // result is 1,000, and with a single millisecond left it is 0.
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {
        {midnight, day}, {midnight + 1, day - 1000}, {midnight + day / 2, day / 2},
        {midnight - 1, 0}, {midnight - 1000, 1000}, {midnight - 1001, 1000},
    };
    for (const auto& [now, left] : cases) {
        // The expected side goes through the same formatter, so this checks the remaining time and
        // not how it is written.
        EXPECT_EQ(WorldMapLevelInfoPanel::TimeLeftUntilNextDay(now), TimeFormatter::FormatTimeString(left, true))
            << now - midnight;
    }
}

TEST_F(WorldMapTest, TheQuestTimerSaysTimeLeftUntilTheQuestIsDoneThenWhenTheNextComes) {
    for (const bool done : {false, true}) {
        // The flag is captured by value because the installed function stays in place after this
        // pass of the loop ends.
        WorldMapUi::MapQuestLookup() = [done](int32_t id) -> std::optional<WorldMapQuestState> {
            if (id == Village) return WorldMapQuestState{done};
            return std::nullopt;
        };
        map->Open();
        Entry(Village)->selectionToggle->SetIsOn(true);
        WorldMapLevelInfoPanel* panel = Panel();
        ASSERT_TRUE(panel->questTimerText);
        EXPECT_TRUE(Shown(panel->unlockedAdventureZone));
        EXPECT_EQ(panel->dailyQuestCompleted, done);
        const std::string prefix = done ? "Next: " : "Left: ";
        // The remaining time is taken from the panel instead of being worked out here, as the
        // clock may tick between the two. The check below rules out that it is simply empty.
        EXPECT_EQ(panel->questTimerText->text(), prefix + panel->questTimeLeft);
        EXPECT_FALSE(panel->questTimeLeft.empty());
        map->Close();
    }
}

// One mix of permission and whereabouts, with the label and the state the button should have.
struct ExpeditionCase {
    const char* name;
    bool canTravel;
    bool onExpedition;
    const char* label;
    bool interactable;
};

class WorldMapExpeditionTest : public WorldMapTest, public ::testing::WithParamInterface<ExpeditionCase> {};

// An expedition location offers the expedition button in place of the travel buttons: it
// gathers friends where travel is allowed, is off elsewhere, and says so on an expedition.
TEST_P(WorldMapExpeditionTest, AnExpeditionLocationOffersTheExpeditionButton) {
    constexpr int Expedition = 210090;
    // Level 0 keeps the location unlocked in every case, so a disabled button comes from the
    // permission or from already being there.
    Group(Expedition, 60090, 0, "scenegroup.village");
    auto group = FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(Expedition);
    group->isExpedition = true;
    group->itemPreviews = {Resource};
    // Has to happen before Setup, which compares the location with the current scene's group to
    // tell whether the player is already there.
    if (GetParam().onExpedition) Game::GameLevel()->SceneGroupDesc_ = group;
    WorldMapLevelInfoPanel* panel = manager->GetUiElementInstance<WorldMapLevelInfoPanel>();
    ASSERT_NE(panel, nullptr);
    // The panel is set up directly, without the map, so the permission to travel can be passed in
    // as the case demands.
    panel->Setup(Expedition, std::nullopt, nullptr, [] {}, GetParam().canTravel);
    panel->Open();
    EXPECT_TRUE(Shown(panel->expeditionButtonsContainer));
    EXPECT_TRUE(Shown(panel->expeditionsResources));
    EXPECT_FALSE(Shown(panel->azButtonsContainer));
    EXPECT_FALSE(Shown(panel->azResources));
    ASSERT_TRUE(panel->travelButtonExpedition);
    EXPECT_EQ(ButtonText(panel->travelButtonExpedition.Get()), GetParam().label);
    EXPECT_EQ(panel->travelButtonExpedition->interactable(), GetParam().interactable);
    // A disabled button has nothing more to check; what follows concerns the case in which it can
    // be tapped.
    if (!GetParam().interactable) return;
    Tap(panel->travelButtonExpedition.Get());
    MatchmakingFriendlistUi* list = manager->FindCachedUiElement<MatchmakingFriendlistUi>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isExpedition);
    EXPECT_EQ(list->sceneGroupDescId, Expedition);
    EXPECT_TRUE(travel.travelledTo.empty()) << "the friend list travels, not the button";
}

// The last case allows travel and still expects a disabled button: being on the expedition already
// takes precedence over the permission.
INSTANTIATE_TEST_SUITE_P(Kinds, WorldMapExpeditionTest,
                         ::testing::Values(ExpeditionCase{"TravelAllowed", true, false, "Expedition", true},
                                           ExpeditionCase{"TravelNotAllowed", false, false, "Expedition", false},
                                           ExpeditionCase{"OnAnExpedition", true, true, "You are here", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The village's map quest comes from the server's map-quest list through the village's
// slot of the design data: the panel shows its first objective, its progress and one copy of the reward
// template per reward; the location's bubble follows its completion.
TEST_F(WorldMapTest, TheMapQuestOfTheLocationsSlotFillsThePanelsQuestBlock) {
    // The shipped slots: the village's and a friend slot, in that order.
    constexpr int Quest = 480101, VillageSlot = 190001, FriendSlot = 190002;
    auto quest = std::make_shared<QuestDesc>();
    auto condition = std::make_shared<ConditionItemPickup>();
    condition->conditionLoca = "quest.village.bring_wood";
    condition->targetCount = 5;
    quest->conditions = {condition};
    // The amounts differ, 3 and 2, so the reward texts also show that the copies keep the order of
    // this list.
    quest->rewards = {DescAmount(Goods1, 3), DescAmount(Crop, 2)};
    Register(quest, Quest);
    for (const int progress : {3, 5}) {
        // The same quest is listed first under the friend slot with no progress. Taking the first
        // entry instead of the one for the village's slot would show 0/5.
        Game::MapQuests().SetQuests({protocol::MapQuestEntryModule(Quest, FriendSlot, {0}),
                                     protocol::MapQuestEntryModule(Quest, VillageSlot, {progress})});
        map->Open();
        const bool done = progress == 5;
        EXPECT_TRUE(Shown(Entry(Village)->questBubbleObject));
        EXPECT_EQ(Shown(Entry(Village)->questBubbleCheckmark), done);
        EXPECT_FALSE(Shown(Entry(Farm)->questBubbleObject)) << "the friend slot belongs to no location";
        Entry(Village)->selectionToggle->SetIsOn(true);
        WorldMapLevelInfoPanel* panel = Panel();
        ASSERT_TRUE(panel->questText && panel->questProgressText);
        EXPECT_EQ(panel->questText->text(), "Bring wood to the village");
        EXPECT_EQ(panel->questProgressText->text(), std::to_string(progress) + "/5");
        EXPECT_EQ(panel->dailyQuestCompleted, done);
        const std::vector<IconTextContainer*> rewards = panel->ShownRewards();
        // In the second pass this also shows that the copies from the first are gone; left-overs
        // would raise the count above two.
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0]->text->text(), "3");
        EXPECT_EQ(rewards[1]->text->text(), "2");
        EXPECT_FALSE(panel->questRewardItem->gameObject()->activeSelf()) << "the template stays hidden";
        map->Close();
        Step(0.1);  // the copies go at the end of the frame
    }
}

TEST_F(WorldMapTest, ALocationListsItsResourcesAndLogsAPreviewThatIsNoItem) {
    constexpr int NoItem = 777001;
    // The id in the middle has no record, and a valid item follows it, so the list has to carry on
    // after the failed preview.
    FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(Village)->itemPreviews = {Goods1, NoItem, Crop};
    testing::LogCapture log;
    map->Open();
    Entry(Village)->selectionToggle->SetIsOn(true);
    WorldMapLevelInfoPanel* panel = Panel();
    ASSERT_TRUE(panel->availableResourcesList);
    EXPECT_TRUE(Shown(panel->unlockedAdventureZone));
    const auto previews = panel->availableResourcesList->GetComponentsInChildren<ItemSlotPreviewUi>(true);
    EXPECT_EQ(previews.size(), 3u) << "the preview of a desc that is no item stays empty";
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Trying to display preview for descId '777001' but this is no valid ItemDesc"));
    // The record belongs to the shared design data, so the previews are taken off again instead of
    // being left for whatever uses it next.
    FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(Village)->itemPreviews.clear();
    map->Close();
}

// A running event adds its resource of the location to the list; once the server has ended
// it, the list is the location's own again, though the event is still listed.
TEST_F(WorldMapTest, ARunningEventAddsItsResourceOfTheLocationUntilItEnds) {
    constexpr int Fair = 610201, FairRun = 51;
    auto fair = std::make_shared<EventDesc>();
    fair->id = Fair;
    // Just the village's entry may be added to the village's list. One own resource plus one from
    // the event makes two; counting the farm's entry as well would make three.
    fair->sceneGroupResources = {EventDescEntry{Village, Crop}, EventDescEntry{Farm, Goods1}};
    FrontEnd::Instance()->DesignDB().Register(fair);
    FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(Village)->itemPreviews = {Goods1};
    protocol::EventListResponseModule list;
    list.events = {protocol::EventListEntryResponseModule(Fair, 0, FairRun, protocol::ExperienceModule(), {}, false,
                                                          1LL << 50)};
    Game::Events().UpdateList(list);
    for (const bool ended : {false, true}) {
        if (ended) {
            protocol::EventEndedResponseModule end;
            end.descId = Fair;
            // The end names both the event and this particular run of it, matching the entry
            // listed above.
            end.uniqueId = FairRun;
            Game::Events().SetEventEnded(end);
        }
        map->Open();
        Entry(Village)->selectionToggle->SetIsOn(true);
        Step(0.1);  // a list shown before goes at the end of the frame
        const auto shown = Panel()->availableResourcesList->GetComponentsInChildren<ItemSlotPreviewUi>(true);
        EXPECT_EQ(shown.size(), ended ? 1u : 2u) << (ended ? "ended" : "running");
        map->Close();
        Step(0.1);  // the previews go at the end of the frame
    }
    // The events and the extra record live outside the fixture, and its teardown does not touch
    // them, so the test removes them itself.
    Game::Events() = Events();
    FrontEnd::Instance()->DesignDB().GetById<SceneGroupDesc>(Village)->itemPreviews.clear();
    FrontEnd::Instance()->DesignDB().Unregister(Fair);
}

// The daily quest's unlock animation plays once per player: its record is marked seen.
TEST_F(WorldMapTest, TheDailyQuestsUnlockIsShownOnceAndRemembered) {
    WorldMapUi::MapQuestLookup() = [](int32_t id) -> std::optional<WorldMapQuestState> {
        if (id == Village) return WorldMapQuestState{false};
        return std::nullopt;
    };
    const int unlockSeen = DesignDBConstants::MapQuestEmptyTutorialDataDescId;
    // Holds because the fixture starts each test with fresh progression; without this check the
    // one after the selection would prove nothing.
    EXPECT_FALSE(Game::DescProgression().IsSeen(unlockSeen));
    map->Open();
    Entry(Village)->selectionToggle->SetIsOn(true);
    EXPECT_TRUE(Game::DescProgression().IsSeen(unlockSeen));
    map->Close();
}

TEST_F(WorldMapTest, TheMapsTutorialTargetsAreRegisteredWhileItIsOpen) {
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    map->Open();
    // The identifier ends in the scene group id, here the village's 210017, so changing that id
    // changes the name a tutorial has to use.
    EXPECT_EQ(registry.GetElementByIdentifier("WorldMap.Location.210017"), Entry(Village)->gameObject());
    WorldMapLevelInfoPanel* panel = Panel();
    EXPECT_EQ(registry.GetElementByIdentifier("WorldMap.TravelToAZButton"),
              panel->travelButtonAdventureZone->gameObject());
    EXPECT_EQ(registry.GetElementByIdentifier("WorldMap.TravelToPlayerAreaButton"),
              panel->travelButtonPlayerArea->gameObject());
    map->Close();
    // The entry has to leave the registry on closing, or a tutorial could still point at a
    // location on a closed map.
    EXPECT_EQ(registry.GetElementByIdentifier("WorldMap.Location.210017"), nullptr);
}

// A locked location greys its inlay and foreground; the current one only its foreground.
TEST_F(WorldMapTest, LockedAndCurrentLocationsShowTheirIconsDesaturated) {
    map->Open();
    struct Case {
        int id;
        float inlay;
        float foreground;
    };
    // The farm is current, the village is open and the forest is locked, which gives (0, 1), (0,
    // 0) and (1, 1) for inlay and foreground.
    for (const Case c : {Case{Farm, 0.0f, 1.0f}, Case{Village, 0.0f, 0.0f}, Case{Forest, 1.0f, 1.0f}}) {
        WorldMapUiEntry* entry = Entry(c.id);
        // Both exposers are checked before use, so a missing one ends the test with the location's
        // id instead of a crash.
        ASSERT_TRUE(entry->BackerInlayExposer() != nullptr && entry->ForegroundExposer() != nullptr) << c.id;
        EXPECT_FLOAT_EQ(entry->BackerInlayExposer()->Desaturation, c.inlay) << c.id;
        EXPECT_FLOAT_EQ(entry->ForegroundExposer()->Desaturation, c.foreground) << c.id;
    }
}

}  // namespace
}  // namespace tolvan
