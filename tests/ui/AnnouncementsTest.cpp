// Announcements: events become toasts on the popup queue, the zone name after every scene
// sync but the first, droppable toasts dropped while a toast shows; the server's
// announcement window.

#include "ui/popups/AnnouncementManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Flag.h"
#include "core/events/EventBus.h"
#include "net/ServerAnnouncementManager.h"
#include "net/time/ServerTime.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "ui/HudTestSupport.h"
#include "engine/ui/PointerEventData.h"
#include "social/LevelupAnnouncementData.h"
#include "social/PlayerLevelTooLowAnnouncementData.h"
#include "support/ScopedPort.h"
#include "ui/kernel/IUiSounds.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/popups/AchievementAnnouncementUi.h"
#include "ui/popups/LevelupAnnouncementUi.h"
#include "ui/popups/PlayerHighlightSlimUi.h"
#include "ui/popups/PlayerLevelTooLowAnnouncementUi.h"
#include "ui/popups/SimpleAnnouncementUi.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "ui/popups/ZoneNameGrabberUi.h"
#include "ui/popups/ServerAnnouncementUi.h"
#include "ui/popups/StorageFullAnnouncementUi.h"
#include "ui/popups/ToolLevelTooLowAnnouncementUi.h"
#include "buildings/records/BuildingDesc.h"
#include "core/loca/Loca.h"
#include "economy/Wallet.h"
#include "support/TestBundles.h"
#include "world/assets/AssetManager.h"

namespace tolvan {
namespace {

// Builds small toast templates in JSON, posts game events on the bus and checks which widget the
// popup queue shows, with what text and for how long. An event goes to the AnnouncementManager,
// which either drops it or queues a toast; a Step lets the queue show it, and Run lets its
// time-out pass. Tests with several toasts must let each one expire, because a toast still showing
// causes droppable ones to be dropped. The server's announcement window is driven directly through
// its own manager instead. Toast() makes the inactive template: one component with the given
// fields and a text child for each name, which the "$path" fields refer to.
nlohmann::json Toast(const std::string& type, const nlohmann::json& fields, const std::vector<std::string>& texts) {
    nlohmann::json component = {{"$type", type}};
    nlohmann::json children = nlohmann::json::array();
    for (auto& [key, value] : fields.items()) component[key] = value;
    for (const std::string& name : texts)
        children.push_back({{"name", name}, {"components", {{{"$type", "Engine.Text"}}}}});
    return {{"name", type}, {"active", false}, {"components", {component}}, {"children", children}};
}

class AnnouncementsTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Both values are static and survive the manager and the widget, so they are put back to
        // the state of a fresh start before each test.
        AnnouncementManager::IsFirstSceneSync = true;
        ZoneNameGrabberUi::CustomOverrideText.clear();
        UiManager::RegisterElementTemplate<SimpleAnnouncementUi>(engine::Template(Toast(
            "Tolvan.SimpleAnnouncementUi",
            {{"headerText", {{"$path", "Header"}}}, {"messageText", {{"$path", "Message"}}}}, {"Header", "Message"})));
        UiManager::RegisterElementTemplate<ZoneNameGrabberUi>(
            engine::Template(Toast("Tolvan.ZoneNameGrabberUi", {{"zoneNameText", {{"$path", "Name"}}}}, {"Name"})));
        root->AddComponent<AnnouncementManager>();
        scene = engine::GameObject::Create("Scene")->AddComponent<testing::FixtureScene>();
        scene->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        // No text is registered for this key, and the tests expect the key itself on the toast.
        scene->SceneGroupDesc_->locaName = "zone.forest";
        Game::GameLevel() = scene;
        Step();
    }
    // Null when the queue shows nothing. Tests cast the result to the expected widget, so a null
    // after the cast means either no toast or one of another kind.
    BaseUiElement* Showing() const { return manager->UiElementsQueueManager().CurrentlyShownElement.Get(); }
    // With droppable set, the toast is discarded if another one shows at the moment of posting;
    // otherwise it waits its turn in the queue.
    static void Post(const std::string& header, bool droppable) {
        SimpleAnnouncementData data{header, "message"};
        data.onlyShowIfNoOtherAnnouncementShown = droppable;
        Game::EventBus().Post(TolvanEvent::SimpleAnnouncement, data);
    }
    testing::FixtureScene* scene = nullptr;
};

TEST_F(AnnouncementsTest, TheFirstSceneSyncShowsNothingEveryLaterOneTheZoneName) {
    // The first sync merely clears the static flag. The same event posted again, with nothing else
    // changed, brings up the zone name.
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    Step();
    EXPECT_EQ(Showing(), nullptr);
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    Step();
    auto* zone = dynamic_cast<ZoneNameGrabberUi*>(Showing());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->zoneNameText->text(), "zone.forest");
}

TEST_F(AnnouncementsTest, AnOverrideTextReplacesTheZoneName) {
    // Stands in for an earlier sync, so that the single event below is already one that shows a
    // toast.
    AnnouncementManager::IsFirstSceneSync = false;
    ZoneNameGrabberUi::CustomOverrideText = "Follow the path";
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    Step();
    auto* zone = dynamic_cast<ZoneNameGrabberUi*>(Showing());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->zoneNameText->text(), "Follow the path");
}

TEST_F(AnnouncementsTest, APlayerJoiningACoopInteractionIsAnnouncedWithThePostersTexts) {
    Game::EventBus().Post(TolvanEvent::OnPlayerJoinedCoopInteraction, SimpleAnnouncementData{"Mia joined", "the well"});
    Step();
    auto* toast = dynamic_cast<SimpleAnnouncementUi*>(Showing());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->headerText->text(), "Mia joined");
    EXPECT_EQ(toast->messageText->text(), "the well");
}

TEST_F(AnnouncementsTest, ACoopToastGivesWaySoonerAndTheNextToastOnTheWidgetTakesTheFullTime) {
    SimpleAnnouncementData coop{"Mia joined", "the well"};
    coop.isCoopAnnouncement = true;
    Game::EventBus().Post(TolvanEvent::OnPlayerJoinedCoopInteraction, coop);
    Step();
    auto* toast = dynamic_cast<SimpleAnnouncementUi*>(Showing());
    ASSERT_NE(toast, nullptr);
    // Slightly past the shorter coop time-out and still short of the default one, so a toast that
    // ignored the coop flag would still be shown.
    Run(AnnouncementUiBase::CoopTimeOut + 0.2);
    EXPECT_FALSE(toast->IsShown);

    Post("Welcome", false);
    Run(0.2);
    // The queue reuses the same widget, which is the point of the test: the short time-out of the
    // coop toast must not stick to it.
    ASSERT_EQ(Showing(), toast);
    Run(AnnouncementUiBase::CoopTimeOut + 0.2);
    EXPECT_TRUE(toast->IsShown) << "a plain toast on the reused widget keeps its five seconds";
    // Together with the 0.2 and the CoopTimeOut + 0.2 already run, this comes to DefaultTimeOut +
    // 0.4, so the plain toast has had its full time and must be gone.
    Run(AnnouncementUiBase::DefaultTimeOut - AnnouncementUiBase::CoopTimeOut);
    EXPECT_FALSE(toast->IsShown);
}

TEST_F(AnnouncementsTest, APlayerMetDuringTheSceneLoadIsGreetedOnceTheSceneHasSynchronised) {
    UiManager::RegisterElementTemplate<PlayerHighlightSlimUi>(engine::Template(
        Toast("Tolvan.PlayerHighlightSlimUi",
              {{"PlayerNameText", {{"$path", "Name"}}}, {"AnimalNameText", {{"$path", "Pet"}}}, {"AndText", {{"$path", "And"}}}},
              {"Name", "Pet", "And"})));
    // With the flag unset the scene counts as still loading. The greeting has to be held back, not
    // dropped, since it is expected as soon as the flag is set below.
    Game::IsSceneSyncCompleted().Unset();
    NewPlayerMetAnnouncementData met;
    met.OtherPlayerId = 1002;
    met.OtherPlayerName = "Mia";
    Game::EventBus().Post<TolvanEvent::NewPlayerMet>(met);
    Run(1.0);
    EXPECT_EQ(Showing(), nullptr) << "not over the loading scene";
    Game::IsSceneSyncCompleted().Set();
    Step();
    auto* toast = dynamic_cast<PlayerHighlightSlimUi*>(Showing());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->PlayerNameText->text(), "Mia");
    // No pet name was put into the data, so its text object is switched off rather than left on
    // with an empty line.
    EXPECT_FALSE(toast->AnimalNameText->gameObject()->activeSelf()) << "no pet, no pet line";
    EXPECT_FLOAT_EQ(toast->TimeOut, PlayerHighlightSlimUi::HighlightTimeOut);
    Run(PlayerHighlightSlimUi::HighlightTimeOut + 0.5);
    EXPECT_EQ(Showing(), nullptr);

    // The flag is still set from above, so this greeting has nothing to wait for and appears with
    // the next frame.
    met.OtherPlayerName = "Ben";
    Game::EventBus().Post<TolvanEvent::NewPlayerMet>(met);
    Step();
    toast = dynamic_cast<PlayerHighlightSlimUi*>(Showing());
    ASSERT_NE(toast, nullptr) << "a synchronised scene greets at once";
    EXPECT_EQ(toast->PlayerNameText->text(), "Ben");
    Game::IsSceneSyncCompleted().Unset();
}

TEST_F(AnnouncementsTest, ADroppableToastIsDroppedOnlyWhileAnotherToastShows) {
    testing::LogCapture log;
    // The stall keeps the queue from showing anything while both toasts are posted. The drop rule
    // looks at the toast on screen and not at the queue, so both droppable toasts get in.
    manager->UiElementsQueueManager().StallQueueForSeconds(1.0f);
    Post("first", true);
    Post("queued behind", true);
    EXPECT_FALSE(log.AnyContains("A notification is already being shown")) << "the first still waits in the queue";
    // Runs past the one-second stall, after which the first toast is on screen and the rule
    // applies to the two posts that follow.
    Run(1.2);
    auto* toast = dynamic_cast<SimpleAnnouncementUi*>(Showing());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->headerText->text(), "first");
    Post("dropped", true);
    Post("kept", false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "A notification is already being shown, not showing new notification of type: "
                             "SimpleAnnouncementData"));
    std::vector<std::string> shown;
    // Three toasts are expected. The bound of four leaves room for a wrongly kept one to appear in
    // the list, yet ends the loop if a toast never closes.
    for (int i = 0; i < 4 && Showing() != nullptr; ++i) {
        EXPECT_TRUE(Showing()->gameObject()->activeInHierarchy()) << "the toast is visible";
        shown.push_back(static_cast<SimpleAnnouncementUi*>(Showing())->headerText->text());
        Run(AnnouncementUiBase::DefaultTimeOut + 0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "queued behind", "kept"}))
        << "each toast closes itself after its time-out and the queue goes on";
}

// Stands in for the game's sounds. It counts the achievement jingle and ignores the other calls,
// which the interface requires it to implement.
class JingleCount : public IUiSounds {
public:
    void PlayWindowFadeIn() override {}
    void PlayWindowFadeOut() override {}
    void PlayCurrencyReceived(int32_t) override {}
    void PlayRewardChestSound(RewardChestSound) override {}
    void PlayToolUpgrade() override {}
    void PlayAchievementJingle() override { ++jingles; }
    int jingles = 0;
};

TEST_F(AnnouncementsTest, TheLevelAndAchievementEventsReachTheirOwnToasts) {
    UiManager::RegisterElementTemplate<LevelupAnnouncementUi>(engine::Template(Toast(
        "Tolvan.LevelupAnnouncementUi", {{"messageText", {{"$path", "Message"}}}, {"playerLevelText", {{"$path", "Level"}}}},
        {"Message", "Level"})));
    UiManager::RegisterElementTemplate<PlayerLevelTooLowAnnouncementUi>(engine::Template(Toast(
        "Tolvan.PlayerLevelTooLowAnnouncementUi",
        {{"txtMessage", {{"$path", "Message"}}}, {"txtRequiredToolLevel", {{"$path", "Level"}}}}, {"Message", "Level"})));
    nlohmann::json achievement = Toast("Tolvan.AchievementAnnouncementUi",
                                       {{"headerText", {{"$path", "Header"}}},
                                        {"bodyText", {{"$path", "Body"}}},
                                        {"notificationButton", {{"$path", "Tap"}}}},
                                       {"Header", "Body"});
    // Toast() creates children with a text component, so the tap target with its button component
    // has to be added by hand before the template is registered.
    achievement["children"].push_back({{"name", "Tap"}, {"components", {{{"$type", "Tolvan.TolvanButton"}}}}});
    UiManager::RegisterElementTemplate<AchievementAnnouncementUi>(engine::Template(achievement));
    JingleCount sounds;
    // The port holds a pointer to the local counter. Declared after it, the port is destroyed
    // first and never points at a dead object.
    testing::ScopedPort<IUiSounds> soundsPort{&sounds};

    Game::EventBus().Post<TolvanEvent::PlayerLevelUpAnnouncement>(LevelupAnnouncementData(12));
    Step();
    auto* levelUp = dynamic_cast<LevelupAnnouncementUi*>(Showing());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->playerLevelText->text(), "12");
    EXPECT_EQ(levelUp->messageText->text(), "popup.announcement.levelup.description");

    // The level warning is dropped while a toast shows, and shown once none does.
    testing::LogCapture log;
    // The level-up toast is still on screen, so this warning is dropped for good. It does not
    // appear later by itself, which is why the same event is posted again after the time-out.
    Game::EventBus().Post<TolvanEvent::PlayerLevelTooLow>(PlayerLevelTooLowAnnouncementData(15));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "PlayerLevelTooLowAnnouncementData"));
    Run(AnnouncementUiBase::DefaultTimeOut + 0.5);
    Game::EventBus().Post<TolvanEvent::PlayerLevelTooLow>(PlayerLevelTooLowAnnouncementData(15));
    Step();
    auto* tooLow = dynamic_cast<PlayerLevelTooLowAnnouncementUi*>(Showing());
    ASSERT_NE(tooLow, nullptr);
    EXPECT_EQ(tooLow->txtRequiredToolLevel->text(), "15");
    EXPECT_EQ(tooLow->txtMessage->text(), "levelup.unlock.zone.harvestables");
    Run(AnnouncementUiBase::DefaultTimeOut + 0.5);

    int tapped = 0;
    SimpleAnnouncementData reached{"Reached: Harvester", "Harvest objects"};
    // The callback writes to a local of this test, so it must not be called after the test has
    // returned.
    reached.OnTapNotification = [&tapped] { ++tapped; };
    Game::EventBus().Post<TolvanEvent::OnAchievementAnnouncement>(reached);
    Step();
    auto* toast = dynamic_cast<AchievementAnnouncementUi*>(Showing());
    ASSERT_NE(toast, nullptr) << "not the plain toast";
    EXPECT_EQ(toast->headerText->text(), "Reached: Harvester");
    EXPECT_EQ(toast->bodyText->text(), "Harvest objects");
    EXPECT_EQ(sounds.jingles, 1);
    Run(1.1);
    engine::PointerEventData click;
    toast->notificationButton->OnPointerClick(click);
    EXPECT_EQ(tapped, 1);
    EXPECT_TRUE(toast->IsClosing || !toast->IsShown) << "the tap closes the toast";

    // Data of the wrong type is refused with an error in the log, and the texts set before stay as
    // they were, as the header check below shows.
    toast->SetContent(LevelupAnnouncementData(3));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "AchievementAnnouncementUi: Could not SetContent because data is not SimpleAnnouncementData"));
    EXPECT_EQ(toast->headerText->text(), "Reached: Harvester");
}

TEST_F(AnnouncementsTest, AFullStorageShowsItsToastWithTheBuildingOnlyWhenTheEventNamesOne) {
    UiManager::RegisterElementTemplate<StorageFullAnnouncementUi>(engine::Template(Toast(
        "Tolvan.StorageFullAnnouncementUi", {{"descriptionText", {{"$path", "Message"}}}, {"storageIcon", {{"$path", "Icon"}}}},
        {"Message"})));
    int opened = 0;
    // The opener is a static hook and captures a local by reference. It is cleared at the end of
    // the test so that no later toast calls into a counter that is gone.
    StorageFullAnnouncementUi::StorageWindowOpener = [&opened] { ++opened; };
    auto barn = std::make_shared<BuildingDesc>();
    barn->id = 230061;
    auto item = std::make_shared<ObjDesc>();
    // The list gives both payloads the same static type, a pointer to ObjDesc, although the first
    // holds a building. The toast has to tell them apart at run time and appear for either one.
    for (const auto& [payload, named] : std::vector<std::pair<std::shared_ptr<ObjDesc>, bool>>{{barn, true}, {item, false}}) {
        Game::EventBus().Post(TolvanEvent::OnStorageFull, payload);
        Step();
        auto* toast = dynamic_cast<StorageFullAnnouncementUi*>(Showing());
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->descriptionText->text(), Loca::GetExternal("storage.full"));
        // Calls the toast's action directly, once per round, so the opener must have run twice at
        // the end, whether or not a building was named.
        toast->OpenStorageUi();
        Run(AnnouncementUiBase::DefaultTimeOut + 0.5);
        EXPECT_EQ(Showing(), nullptr) << "gone after its time-out, " << (named ? "with" : "without") << " a building";
    }
    EXPECT_EQ(opened, 2);
    StorageFullAnnouncementUi::StorageWindowOpener = nullptr;
}

class ServerAnnouncementTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The window comes from the catalogue, which looks its template up under this name, so the
        // entry has to be there before the first announcement asks for it.
        templates["MiscElements.ServerAnnouncementUi"] =
            Toast("Tolvan.ServerAnnouncementUi",
                  {{"messageText", {{"$path", "Message"}}}, {"timerText", {{"$path", "Timer"}}}}, {"Message", "Timer"});
    }
    // The end is given relative to the current server time: a positive offset makes an
    // announcement still running, and a negative one makes one that has already ended.
    static protocol::ShowAnnouncementResponseModule Announcement(int64_t fromNow) {
        protocol::ShowAnnouncementResponseModule a;
        a.text = "maintenance";
        a.timeout = ServerTime::GetCurrentServerTime() + fromNow;
        return a;
    }
};

TEST_F(ServerAnnouncementTest, AShownAnnouncementFillsTheWindowAndAClearClosesIt) {
    ServerAnnouncementManager announcements;
    announcements.ShowAnnouncement(Announcement(60000));
    // NonCreateInstance looks the window up without making one, so a window found here was created
    // by the announcement and not by the check.
    ServerAnnouncementUi* window = Catalogue().ServerAnnouncementUi.NonCreateInstance().Get();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(window->messageText->text(), "maintenance");
    EXPECT_FALSE(window->timerText->text().empty());
    announcements.ClearAnnouncement();
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // Clearing also resets the end time to -1, so the closed window holds no old deadline.
    EXPECT_EQ(window->Timeout(), -1);
}

TEST_F(ServerAnnouncementTest, AClearBeforeAnyAnnouncementMakesNoWindowAndAnEndedOneIsIgnored) {
    ServerAnnouncementManager announcements;
    // Neither call may create the window: a clear has nothing to close yet, and the announcement
    // after it ended before it was shown.
    announcements.ClearAnnouncement();
    announcements.ShowAnnouncement(Announcement(-1000));
    EXPECT_EQ(Catalogue().ServerAnnouncementUi.NonCreateInstance().Get(), nullptr);
}


// The tool toast: what it shows for the tool a tap needed, and the missing-tool event that
// follows every such tap, shown or dropped.
class ToolAnnouncementTest : public AnnouncementsTest {
protected:
    void SetUp() override {
        AnnouncementsTest::SetUp();
        UiManager::RegisterElementTemplate<ToolLevelTooLowAnnouncementUi>(engine::Template(Toast(
            "Tolvan.ToolLevelTooLowAnnouncementUi",
            {{"txtMessage", {{"$path", "Message"}}}, {"txtRequiredToolLevel", {{"$path", "Level"}}},
             {"imgToolUpgradeAvailableArrow", {{"$path", "Arrow"}}}},
            {"Message", "Level", "Arrow"})));
        // The toast finds its tool in the indexed design data: the shipped axes.
        AssetManager& assets = AssetManager::Instance();
        // Leftover bundles are dropped first, so the tools are looked up in the source folder
        // added here and not in what an earlier test loaded.
        assets.ClearBundles();
        assets.Config.UseAssetBundles = true;
        testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::AppSourceFolder());
        // The handler captures this fixture, so the subscription is kept in a member beside the
        // counter and ends with the fixture.
        missing = testing::TestIsolation::Subscribe(TolvanEvent::MissingToolInteracted,
                                                    EventHandler([this](const EventPayload&) { ++missingTools; }));
    }
    // Posts the event a tap with too weak a tool would cause and gives the queue a frame. Returns
    // null if nothing shows or if another kind of toast does.
    ToolLevelTooLowAnnouncementUi* Toasted(ToolType type, int level) {
        Game::EventBus().Post<TolvanEvent::ToolLevelTooLow>(ToolLevelTooLowAnnouncementData{type, level, nullptr});
        Step();
        return dynamic_cast<ToolLevelTooLowAnnouncementUi*>(Showing());
    }
    void TearDown() override {
        // The asset manager is a singleton, so its bundles and its switch are put back here for
        // the tests that follow.
        AssetManager::Instance().ClearBundles();
        AssetManager::Instance().Config.UseAssetBundles = false;
        AnnouncementsTest::TearDown();
    }
    int missingTools = 0;
    EventSubscription missing;
};

TEST_F(ToolAnnouncementTest, TheToastShowsTheNeededToolItsLevelAndWhetherItCanBeBoughtNow) {
    struct Case {
        int level;
        int32_t coins;
        std::string levelText;
        bool arrow;
    };
    // The second axe costs 150 coins.
    const Case cases[] = {
        {1, 200, "1", false},  // the first level is nothing to upgrade to
        {2, 200, "2", true},
        {2, 100, "2", false},
    };
    for (const Case& c : cases) {
        // Level and coins form one number that names the case in a failure: level 2 with 100 coins
        // reads as 2100, level 2 with 200 coins as 2200.
        SCOPED_TRACE(c.level * 1000 + c.coins);
        // Sets the coins before the event is posted, because the arrow depends on whether they
        // cover the price: 200 are enough for the 150 of the second axe, 100 are not.
        Game::Wallet().SetWalletData({DescAmount(50001, c.coins)});
        ToolLevelTooLowAnnouncementUi* toast = Toasted(ToolType::AXE, c.level);
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->txtRequiredToolLevel->text(), c.levelText);
        EXPECT_EQ(toast->imgToolUpgradeAvailableArrow->activeSelf(), c.arrow);
        // Each toast has to expire before the next round, or the next event would be dropped and
        // the cast would find the old toast.
        Run(AnnouncementUiBase::DefaultTimeOut + 0.5);
    }
    EXPECT_EQ(missingTools, 3);
}

TEST_F(ToolAnnouncementTest, AToolMissingFromTheDesignDataShowsNoLevelAndIsLogged) {
    testing::LogCapture log;
    ToolLevelTooLowAnnouncementUi* toast = Toasted(ToolType::PICKAXE, 2);
    ASSERT_NE(toast, nullptr);
    // The toast still appears when the lookup fails, but with a placeholder for the level, an
    // empty message and no arrow, so no texts or arrow of a different tool are left on it.
    EXPECT_EQ(toast->txtRequiredToolLevel->text(), "N/A");
    EXPECT_EQ(toast->txtMessage->text(), "");
    EXPECT_FALSE(toast->imgToolUpgradeAvailableArrow->activeSelf());
    EXPECT_TRUE(log.AnyContains("ToolLevelTooLowAnnouncementUi.SetContent(): Didn't find tool of type 3 of level 2. "
                                "Can't fill UI with proper data."));
    EXPECT_EQ(missingTools, 1);
}

TEST_F(ToolAnnouncementTest, ATapWhileAToastShowsDropsTheToolToastButStillTellsOfTheMissingTool) {
    testing::LogCapture log;
    ASSERT_NE(Toasted(ToolType::AXE, 2), nullptr);
    // The first toast is still on screen, so this one is dropped. Level 3 differs from the level 2
    // shown, and the drop rule makes no exception for a different tool level.
    Game::EventBus().Post<TolvanEvent::ToolLevelTooLow>(ToolLevelTooLowAnnouncementData{ToolType::AXE, 3, nullptr});
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "A notification is already being shown, not showing new notification of type: "
                             "ToolLevelTooLowAnnouncementData"));
    // One for the toast that was shown and one for the dropped tap: the missing-tool event does
    // not depend on whether a toast appears.
    EXPECT_EQ(missingTools, 2);
}

}  // namespace
}  // namespace tolvan
