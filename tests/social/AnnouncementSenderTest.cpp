// The builders of the toasts about other players: which scenes hide them, when a farmer
// who is gone or unknown gets no toast, and which toasts give way to one already shown.

#include "social/AnnouncementSender.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatars/FarmerView.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Account.h"
#include "core/Flag.h"
#include "core/events/EventBus.h"
#include "core/events/SimpleAnnouncementData.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/records/SceneDesc.h"
#include "world/views/SceneView.h"

namespace tolvan {
namespace {

// Each test asks AnnouncementSender for toasts, calls Deliver, and only then reads `shown`, or the
// captured log where a request must come to nothing. SetUp gives the builders what they depend on:
// an own player with id 1, a loaded scene, and one other farmer, Ana, with id 7.
class AnnouncementSenderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Game::Account().MyPlayerId = 1;
        // The listener writes into this fixture through `this`, so the subscription must not
        // outlive it; TearDown resets it before anything else.
        toasts = testing::TestIsolation::Listen<TolvanEvent::SimpleAnnouncement>(
            [this](const SimpleAnnouncementData& toast) { shown.push_back(toast); });
        sceneDesc = std::make_shared<SceneDesc>();
        scene = engine::GameObject::Create("Scene")->AddComponent<SceneView>();
        scene->ObjDesc = sceneDesc;
        Game::GameLevel() = scene;
        // Needed for the farewell toast: with this flag unset the same request for the same farmer
        // yields none, as a later test shows.
        Game::IsSceneSyncCompleted().Set();
        farmer = engine::GameObject::Create("Ana")->AddComponent<FarmerView>();
        farmer->PlayerId = 7;
        farmer->PlayerName = "Ana";
        // The requests that carry only a player id must find the farmer, and this list is where
        // the fixture makes id 7 known.
        Game::PlayersInScene().emplace_back(farmer);
    }
    // The game state set here is global, so whatever SetUp put there is taken out again; otherwise
    // the next test would start with this scene and farmer.
    void TearDown() override {
        toasts.Reset();
        Game::PlayersInScene().clear();
        Game::GameLevel() = {};
        Game::IsSceneSyncCompleted().Unset();
        Game::Account().MyPlayerId = 0;
        EngineTest::TearDown();
    }
    // Posted between the requests and the checks of every test, so `shown` is complete whether a
    // toast went out at once or was held back until this event.
    void Deliver() { Game::EventBus().Post<TolvanEvent::IntroScreenDestroyed>(); }

    testing::LogCapture log;
    std::vector<SimpleAnnouncementData> shown;
    EventSubscription toasts;
    std::shared_ptr<SceneDesc> sceneDesc;
    SceneView* scene = nullptr;
    FarmerView* farmer = nullptr;
};

TEST_F(AnnouncementSenderTest, ArrivalsAndDeparturesShowTheFarmerUnlessTheSceneHidesThem) {
    AnnouncementSender::SendPlayerJoinedMessage(farmer);
    AnnouncementSender::SendPlayerLeftMessage(farmer);
    Deliver();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Header, "popup.announcement.playerjoined.header");
    EXPECT_EQ(shown[0].FarmerView.Get(), farmer) << "the toast shows the farmer's portrait";
    EXPECT_FALSE(shown[0].OnlyShowIfNoOtherAnnouncementShown());

    shown.clear();
    // The scene's ObjDesc is this same record, so the flag takes effect without another scene
    // being set up. `shown` was emptied first so that the count below covers the second round
    // alone.
    sceneDesc->hidePlayerAnnouncements = true;
    AnnouncementSender::SendPlayerJoinedMessage(farmer);
    AnnouncementSender::SendPlayerLeftMessage(farmer);
    AnnouncementSender::SendSharedLootMessage("Ana", 0);
    Deliver();
    ASSERT_EQ(shown.size(), 1u) << "shared loot is no player announcement";
    EXPECT_EQ(shown[0].Header, "popup.announcement.sharedloot.header");
}

TEST_F(AnnouncementSenderTest, AFarmerWhoIsGoneOrLeftDuringTheLoadGetsNoToast) {
    AnnouncementSender::SendPlayerJoinedMessage(nullptr);
    Game::IsSceneSyncCompleted().Unset();
    // The farmer still exists here and only the sync flag differs. The log tells the two refusals
    // apart: "null: True" for the missing farmer, "null: False" for this one.
    AnnouncementSender::SendPlayerLeftMessage(farmer);
    Deliver();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.AnyContains("farmerView == null: True"));
    EXPECT_TRUE(log.AnyContains(
        "SendPlayerLeftMessage(): Can't show player joined announcement. Farmer already destroyed! farmerView == null: False"));
}

TEST_F(AnnouncementSenderTest, AFinishedBuildingNamesItAndANamelessFarmerIsAnError) {
    BuildingDesc building;
    building.locaName = "building.mill";
    AnnouncementSender::SendBuildingCompleteMessage(nullptr, building);
    farmer->PlayerName.clear();
    // Two refusals in a row: first no farmer at all, then a farmer whose name is empty. The empty
    // `shown` covers both, the error text only the second.
    AnnouncementSender::SendBuildingCompleteMessage(farmer, building);
    Deliver();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.AnyContains("SendBuildingCompleteMessage() failed. farmerView name is null. Why??"));
}

TEST_F(AnnouncementSenderTest, RequestsForHelpGiveWayToAToastAlreadyShown) {
    AnnouncementSender::SendCoopInteractionRequestedMessage(7);
    AnnouncementSender::SendQuestObjectiveAssistedMessage(7);
    Deliver();
    ASSERT_EQ(shown.size(), 2u);
    for (const SimpleAnnouncementData& toast : shown) {
        EXPECT_TRUE(toast.OnlyShowIfNoOtherAnnouncementShown());
        EXPECT_EQ(toast.FarmerView.Get(), farmer);
    }
    EXPECT_EQ(shown[0].Message, "popup.announcement.coopinteractiponrequest.description");
}

TEST_F(AnnouncementSenderTest, AGiftFromAStrangerIsNotAnnounced) {
    // 99 belongs to nobody the fixture creates. Both builders must refuse, each with its own
    // message, so a maintainer can tell from the log which toast was dropped.
    AnnouncementSender::SendGiftReceivedMessage(99);
    AnnouncementSender::SendCannotJoinFarmMessage(99);
    Deliver();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(log.AnyContains(
        "Cannot display 'Gift received' notification, as friend with playerId '99' was not found on friendlist"));
    EXPECT_TRUE(log.AnyContains(
        "Cannot display 'Cannot join farm' notification, as friend with playerId '99' was not found on friendlist"));
}

}  // namespace
}  // namespace tolvan
