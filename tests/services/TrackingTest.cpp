// The analytics facade: the standard fields before and after the first scene sync, the
// lifecycle events at login, and the catalogue's rules for rounding, cutting, counting
// and choosing what a menu text or an emote reports.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Energy.h"
#include "avatars/records/CharacterPartSelection.h"
#include "avatars/records/CustomizationDesc.h"
#include "buildings/records/UiBuildingDesc.h"
#include "economy/PlayerExp.h"
#include "economy/records/LimitedShopDesc.h"
#include "orders/records/CargoboardDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "npc/records/CompanionDesc.h"
#include "services/analytics/Tracking.h"
#include "support/RecordingTracker.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/SceneView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using tolvan::testing::RecordingTracker;

// Drives the analytics facade with direct calls and posted game events, and reads back what a
// recording back end received. Tracking keeps static state, so the fixture resets it before and
// after each test and gives it a fresh recorder. Reports end up in the recorder's list, where
// Last, Keys and Param pick them apart. Param gives no value for a missing key as well as for one
// of another type, so comparing it with a plain value fails in both cases. A manual clock controls
// scene lifetimes and the throttling of repeated exceptions.
template <typename T>
std::optional<T> Param(const AnalyticsEvent& e, const std::string& key) {
    const AnalyticsEvent::Value* value = e.Find(key);
    if (value == nullptr || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(*value);
}

// Keeps the order in which the event stores its fields, so comparing the result checks order as
// well as presence.
std::vector<std::string> Keys(const AnalyticsEvent& e) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : e.params) keys.push_back(key);
    return keys;
}

class TrackingTest : public ::testing::Test {
protected:
    TrackingTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        tracker = std::make_shared<RecordingTracker>();
        // Reset comes first, so the new back end starts without what an earlier test left in the
        // static facade.
        Tracking::Reset();
        Tracking::Initialize(tracker);
        TrackingThrottle::DisableThrottleLogging = true;
    }
    ~TrackingTest() override {
        Tracking::Reset();
        // A test that destroys the scene itself has to set the pointer to null, or it would be
        // destroyed a second time here.
        if (scene != nullptr) engine::Object::DestroyImmediate(scene);
    }
    void Post(TolvanEvent e, EventPayload data = {}) { Game::EventBus().Post(e, std::move(data)); }
    // Needs at least one recorded event. The reference points into the recorder's list, so read it
    // before the next event is sent.
    const AnalyticsEvent& Last() const { return tracker->events.back(); }
    // Call it once per test, or destroy the old scene first: the destructor removes just the scene
    // stored last.
    SceneView* EnterScene(const std::string& name) {
        scene = engine::GameObject::Create("Scene");
        auto* view = scene->AddComponent<SceneView>();
        view->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        view->SceneGroupDesc_->name = name;
        return view;
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<RecordingTracker> tracker;
    engine::GameObject* scene = nullptr;
};

// Until SceneSynced the balances are reported as 0, and experience, level and location are left
// out, even though the wallet already holds money. The three balances get different values, so
// that a mix-up between them shows.
TEST_F(TrackingTest, StandardFieldsAreZerosBeforeTheFirstSceneSyncAndThePlayersValuesAfter) {
    Game::Wallet().SetWalletData({{Wallet::SoftCurrencyDescId, 120}, {Wallet::HardCurrencyDescId, 7}});
    Game::Energy().CurrentEnergy = 33;
    Game::PlayerExp().Experience = 450;
    EnterScene("Farm_Home");
    Tracking::SetCountry("DE");

    Tracking::TrackOptionChange("music", false);
    EXPECT_EQ(Keys(Last()), (std::vector<std::string>{"option", "action", "gemBalance", "coinBalance", "energyBalance",
                                                      "userCountry", "projectID"}));
    EXPECT_EQ(Param<int32_t>(Last(), "coinBalance"), 0);
    EXPECT_EQ(Param<std::string>(Last(), "action"), "False");

    Post(TolvanEvent::SceneSynced);
    Tracking::TrackOptionChange("sound", true);
    EXPECT_EQ(Keys(Last()),
              (std::vector<std::string>{"option", "action", "userXP", "userLevel", "playerLocation", "gemBalance",
                                        "coinBalance", "energyBalance", "userCountry", "projectID"}));
    EXPECT_EQ(Param<int32_t>(Last(), "userXP"), 450);
    EXPECT_EQ(Param<int32_t>(Last(), "userLevel"), Game::PlayerExp().Level()) << "the HUD's level, with no farmer view";
    EXPECT_GE(Param<int32_t>(Last(), "userLevel"), 1);
    EXPECT_EQ(Param<std::string>(Last(), "playerLocation"), "Farm_Home");
    EXPECT_EQ(Param<int32_t>(Last(), "gemBalance"), 7);
    EXPECT_EQ(Param<int32_t>(Last(), "coinBalance"), 120);
    EXPECT_EQ(Param<int32_t>(Last(), "energyBalance"), 33);
    EXPECT_EQ(Param<std::string>(Last(), "userCountry"), "DE");
}

// One Login sets the back end up once and sends the two events in this order; Last() is the device
// event.
TEST_F(TrackingTest, LoginSetsTheBackEndUpAndSendsTheClientEvents) {
    Post(TolvanEvent::Login);
    EXPECT_EQ(tracker->setups, 1);
    EXPECT_EQ(tracker->Names(), (std::vector<std::string>{"clientInitialize", "clientDevice"}));
    EXPECT_FALSE(Last().Find("gemBalance")) << "the device event goes without standard fields";
}

// Either of the two events can report the start, and the second finds it already reported. After
// the reset the first one arrives while tracking is off and uses up the single chance, so
// switching it on later sends nothing: the list still holds the one event of the first half.
TEST_F(TrackingTest, GameStartedIsSentOnceAndNotAtAllWhenTrackingWasOffTheFirstTime) {
    Post(TolvanEvent::OnPlayerSpawned);
    Post(TolvanEvent::CharacterCreationOpened);
    ASSERT_EQ(tracker->Names(), std::vector<std::string>{"gameStarted"});

    Tracking::Reset();
    tracker->enabled = false;
    Tracking::Initialize(tracker);
    Post(TolvanEvent::CharacterCreationOpened);
    tracker->enabled = true;
    Post(TolvanEvent::OnPlayerSpawned);
    EXPECT_EQ(tracker->events.size(), 1u);
}

// Rounding halves up would turn 2.5 into 3; to even it gives 2, while 3.5 gives 4 either way.
// 2.4999 lies below the half and gives 2.
TEST_F(TrackingTest, SceneLoadDurationRoundsHalvesToEven) {
    for (float seconds : {2.5f, 3.5f, 2.4999f}) Tracking::TrackSceneLoadDuration(seconds);
    std::vector<int32_t> reported;
    for (const auto& e : tracker->events) {
        EXPECT_EQ(Param<std::string>(e, "stepName"), "sceneLoadingTime");
        EXPECT_EQ(Param<int32_t>(e, "failureCount"), 0);
        reported.push_back(Param<int32_t>(e, "loadingTime").value_or(-1));
    }
    EXPECT_EQ(reported, (std::vector<int32_t>{2, 4, 2}));
}

// The 42.7 s since the scene was entered are cut to 42, not rounded to 43. The friend's id is too
// large for 32 bits and is sent as text. With no friend given and no scene left, both fields are
// absent and not 0.
TEST_F(TrackingTest, TravelLocationCarriesTheFriendAndTheOldScenesLifetime) {
    EnterScene("Farm_Home");
    clock->Advance(42.7);
    Tracking::TrackTravelLocation("Village", "worldMap", 987654321012LL);
    EXPECT_EQ(Last().name, "travelLocation");
    EXPECT_EQ(Param<std::string>(Last(), "mapName"), "Village");
    EXPECT_EQ(Param<std::string>(Last(), "triggerMethod"), "worldMap");
    EXPECT_EQ(Param<std::string>(Last(), "friendPlayerID"), "987654321012");
    EXPECT_EQ(Param<int32_t>(Last(), "oldSceneLifetime"), 42);
    EXPECT_FALSE(Last().Find("oldSceneMinigame"));

    engine::Object::DestroyImmediate(scene);
    scene = nullptr;
    Tracking::TrackTravelLocation("Farm", "button");
    EXPECT_FALSE(Last().Find("friendPlayerID"));
    EXPECT_FALSE(Last().Find("oldSceneLifetime"));
}

TEST_F(TrackingTest, ExceptionDetailIsCutTo512AndAShortStackIsSentWhole) {
    const std::string message(600, 'x');
    const std::string stack(100, 's');
    Tracking::TrackException(message, stack);
    ASSERT_EQ(Last().name, "exceptions");
    EXPECT_EQ(Param<std::string>(Last(), "logDetail")->size(), 512u);
    EXPECT_EQ(Param<std::string>(Last(), "stackTrace"), stack);
    EXPECT_EQ(Param<int32_t>(Last(), "repetitionCount"), 1);
}

// The stacks differ but the message is the same, so the calls share one throttle and 3 of 5 go
// out. After 10 s the sixth call is sent, and its count of 6 includes the two refused ones.
TEST_F(TrackingTest, RepeatedExceptionsAreThrottledByTheirMessageAndCountTheRefusedOnes) {
    for (int i = 0; i < 5; ++i) Tracking::TrackException("same", "stack " + std::to_string(i));
    EXPECT_EQ(tracker->events.size(), 3u);
    clock->Advance(10.0);
    Tracking::TrackException("same", "stack");
    EXPECT_EQ(Param<int32_t>(Last(), "repetitionCount"), 6);
}

// The texts all differ, so the limit of 10 applies to error logs together and not per message.
TEST_F(TrackingTest, TheEleventhErrorLogOfTheRunSendsNothing) {
    for (int i = 0; i < 11; ++i) Tracking::TrackLogging("error " + std::to_string(i), engine::LogType::Error);
    EXPECT_EQ(tracker->events.size(), 10u);
    // The logging throttle outlives a new back end.
    Tracking::Initialize(tracker);
    Tracking::TrackLogging("another", engine::LogType::Error);
    EXPECT_EQ(tracker->events.size(), 10u);
}

// Tolvan becomes Tv, Manager becomes Mgr, and the lower-case tolvan.net becomes tv.n. Taking out
// the bracketed location leaves the blank before it, so the first line ends in a space.
TEST_F(TrackingTest, StackTracesAreShortenedInOrder) {
    EXPECT_EQ(Tracking::CleanStackTrace("at Tolvan.UiManager.Open (at <00000000000000000000000000000000>:0)\n"
                                        "at tolvan.net.Login"),
              "at Tv.UiMgr.Open \nat tv.n.Login");
}

TEST_F(TrackingTest, MenuButtonsReportOnlyTheirTable) {
    struct Case {
        EventPayload payload;
        std::optional<std::pair<std::string, std::string>> reported;
    };
    // The sent name can differ from the payload, as BuildingMenuAZ is reported as BuildingMenu. A
    // name outside the table, a number and an empty payload send nothing.
    const std::vector<Case> cases{
        {"BuildingMenuAZ", std::pair<std::string, std::string>{"BuildingMenu", "window"}},
        {"FriendListReferral", std::pair<std::string, std::string>{"referralUi", "referral"}},
        {"LevelUpCloseBtn", std::pair<std::string, std::string>{"LevelUpCloseBtn", "levelUp"}},
        {"BuildingMove", std::nullopt},
        {"EventPass", std::nullopt},
        {int32_t{3}, std::nullopt},
        {EventPayload{}, std::nullopt},
    };
    for (const Case& c : cases) {
        tracker->events.clear();
        Post(TolvanEvent::MenuButtonPressed, c.payload);
        if (!c.reported) {
            EXPECT_TRUE(tracker->events.empty()) << c.payload.TypeName();
            continue;
        }
        ASSERT_EQ(tracker->events.size(), 1u);
        EXPECT_EQ(Param<std::string>(Last(), "UIAction"), "btnClicked");
        EXPECT_EQ(Param<std::string>(Last(), "UIName"), c.reported->first);
        EXPECT_EQ(Param<std::string>(Last(), "UIType"), c.reported->second);
        EXPECT_EQ(Param<int32_t>(Last(), "uiusagecount"), 1);
    }
}

// A customize scene wins over the window record: 230100 reports CharacterUI although it also names
// the shop 410001. A shop and an order board report their record's name, a cargo board the fixed
// name Cargoboard and not Harbour.
TEST_F(TrackingTest, AnOpenedUiBuildingReportsByItsRecordAndItsWindowsRecord) {
    if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    auto add = [&db](std::shared_ptr<ObjDesc> desc, int32_t id, const std::string& name) {
        desc->id = id;
        desc->name = name;
        db.Register(desc);
    };
    add(std::make_shared<LimitedShopDesc>(), 410001, "FarmersMarket");
    add(std::make_shared<OrderboardDesc>(), 410002, "VillageBoard");
    add(std::make_shared<CargoboardDesc>(), 410003, "Harbour");
    auto building = [&](int32_t id, std::string scene, int32_t uiDescId) {
        auto desc = std::make_shared<UiBuildingDesc>();
        desc->FullscreenUiSceneToShow = std::move(scene);
        desc->UiDescId = uiDescId;
        add(desc, id, "Building" + std::to_string(id));
    };
    building(230092, "ToolScene", 0);  // the tool upgrade building
    building(230100, "CharacterUI", 410001);
    building(230101, "", 410001);
    building(230102, "", 410002);
    building(230103, "", 410003);
    // No record is registered under 499999, so there is no window to name and nothing is sent.
    building(230104, "", 499999);

    struct Case {
        int32_t building;
        std::vector<std::string> reported;  // UIName/UIType
    };
    const std::vector<Case> cases{
        {230092, {"Building230092/toolupgrade"}},  // a full-screen scene that is no customize scene
        {230100, {"CharacterUI/customize"}},
        {230101, {"FarmersMarket/shop"}},
        {230102, {"VillageBoard/orderboard"}},
        {230103, {"Cargoboard/uiBuilding"}},
        {230104, {}},
        {410001, {}},  // not a UI building
    };
    for (const Case& c : cases) {
        tracker->events.clear();
        Post(TolvanEvent::UiBuildingUiOpened, c.building);
        // A list and not a single value, so that a missing event and a doubled one both fail the
        // comparison.
        std::vector<std::string> reported;
        for (const auto& e : tracker->events)
            reported.push_back(Param<std::string>(e, "UIName").value_or("") + "/" +
                               Param<std::string>(e, "UIType").value_or(""));
        EXPECT_EQ(reported, c.reported) << c.building;
    }
    // The database belongs to the shared front end, so the records are taken out again for the
    // tests that follow.
    for (int32_t id : {410001, 410002, 410003, 230092, 230100, 230101, 230102, 230103, 230104}) db.Unregister(id);
}

// A later part of a kind replaces an earlier one: 150004 takes the hair from 150001. The
// categories eye and eyes count as one kind, so 150005 replaces 150002, and beard fills the mouth
// field. The shirt and the unregistered id 999 change none of the checked fields.
TEST_F(TrackingTest, AModifiedCharacterReportsTheLastPartOfEachKindByItsCategory) {
    if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    const std::vector<std::pair<int32_t, std::string>> parts{
        {150001, "hair"}, {150002, "eyes"}, {150003, "beard"}, {150004, "hair"}, {150005, "eye"}, {150006, "shirt"}};
    for (const auto& [id, category] : parts) {
        auto desc = std::make_shared<CustomizationDesc>();
        desc->id = id;
        desc->name = "Part" + std::to_string(id);
        desc->categoryKey = category;
        db.Register(desc);
    }
    CompanionDesc dog;
    dog.name = "Dog";
    CharacterPartSelection look({150001, 150002, 150003, 150004, 150005, 150006, 999}, 2, 5, {}, {});

    Tracking::TrackCharacterModified(&dog, look, 42.9f);
    const AnalyticsEvent& e = Last();
    EXPECT_EQ(e.name, "playerCharacterModified");
    EXPECT_EQ(Param<std::string>(e, "charHairStyle"), "Part150004");
    EXPECT_EQ(Param<std::string>(e, "charEyeStyle"), "Part150005");
    EXPECT_EQ(Param<std::string>(e, "charMouthStyle"), "Part150003");
    EXPECT_EQ(Param<std::string>(e, "companionStyle"), "Dog");
    EXPECT_EQ(Param<int32_t>(e, "charSkinColor"), 2);
    EXPECT_EQ(Param<int32_t>(e, "charHairColor"), 5);
    EXPECT_EQ(Param<int32_t>(e, "charTimeSpent"), 42);

    // A kind without a part and a null companion are sent as empty text, not left out.
    Tracking::TrackCharacterModified(nullptr, CharacterPartSelection({150006}, 0, 0, {}, {}), 0.5f);
    EXPECT_EQ(Param<std::string>(Last(), "charHairStyle"), "");
    EXPECT_EQ(Param<std::string>(Last(), "companionStyle"), "");
    for (const auto& [id, category] : parts) db.Unregister(id);
}

// Uses are counted while the scene lasts and sent when SceneRemoved arrives, one event per emote.
// 400002 was used three times and 400001 once; 123 has no record and is not reported. Laugh comes
// first although its id is higher: it was used both first and most often.
TEST_F(TrackingTest, EmotesAreCountedPerSceneAndReportedWhenItIsLeft) {
    FrontEnd::Create(std::make_shared<VisualDB>());
    for (int id : {400001, 400002}) {
        auto desc = std::make_shared<ObjDesc>();
        desc->id = id;
        desc->name = id == 400001 ? "Wave" : "Laugh";
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    EnterScene("Village");
    for (int id : {400002, 400001, 400002, 400002, 123}) Tracking::TrackEmoticonUsage(id);
    Post(TolvanEvent::SceneRemoved);
    ASSERT_EQ(tracker->events.size(), 2u);
    EXPECT_EQ(Param<std::string>(tracker->events[0], "UIName"), "Laugh");
    EXPECT_EQ(Param<int32_t>(tracker->events[0], "uiusagecount"), 3);
    EXPECT_EQ(Param<std::string>(tracker->events[0], "UILocation"), "Village");
    EXPECT_EQ(Param<std::string>(tracker->events[1], "UIName"), "Wave");
    EXPECT_EQ(Param<int32_t>(tracker->events[1], "uiusagecount"), 1);

    Post(TolvanEvent::SceneRemoved);
    EXPECT_EQ(tracker->events.size(), 2u) << "the next scene starts from zero";
}

// The data has a campaign but no media source, which is reported as the word missing instead of
// being left out. The full key list shows that no standard field is added.
TEST_F(TrackingTest, DeepLinkReportGoesWithoutStandardFieldsAndSaysMissing) {
    Tracking::TrackAppDeepLink({{"campaign", "spring"}});
    EXPECT_EQ(Keys(Last()),
              (std::vector<std::string>{"afAttrCampaign", "afAttrMediaSource", "acquisitionChannel", "afAttrStatus"}));
    EXPECT_EQ(Param<std::string>(Last(), "afAttrCampaign"), "spring");
    EXPECT_EQ(Param<std::string>(Last(), "afAttrMediaSource"), "missing");
}

// The two conditions are broken one at a time, so each is shown to be enough to hold an event
// back.
TEST_F(TrackingTest, NothingIsSentWithoutAnEnabledAndInitializedBackEnd) {
    tracker->initialized = false;
    Tracking::TrackOptionChange("music", true);
    tracker->initialized = true;
    tracker->enabled = false;
    Tracking::TrackReferralCodeSent();
    EXPECT_TRUE(tracker->events.empty());
}

}  // namespace
}  // namespace tolvan
