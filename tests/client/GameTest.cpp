/*
 * Checks the Game registry, the process-wide set of managers reached through static accessors. The
 * tests compare its construction order with a list written by hand, confirm that it is built once,
 * and read the values it starts with. They also follow one manager's event subscriptions through
 * the bus. The state is shared between tests, so those that change a value leave it as StartValues
 * expects to find it.
 */
#include "core/Game.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "npc/CompanionStorage.h"
#include "protocol/SetFreeNameChangeResponseModule.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {
namespace {

// The creation order of the registry, written out independently of the code that builds it.
const std::vector<std::string_view> kExpectedOrder = {
    "EventBus",
    "PlayersInScene",
    "ObstaclesInScene",
    "ViewsInScene",
    "Account",
    "GameSettings",
    "FacebookConnect",
    "SocialPlatformConnect",
    "Storage",
    "ToolBelt",
    "Wallet",
    "PlayerExp",
    "UnlockInventory",
    "Friendlist",
    "DescProgression",
    "Achievements",
    "FriendlistController",
    "FriendRelationCollection",
    "FriendReferralData",
    "BuildingStatistics",
    "ShopProducts",
    "BuildingStash",
    "CompanionStorage",
    "NewsStand",
    "MailBox",
    "TutorialManager",
    "ServerAnnouncementManager",
    "MapQuests",
    "DailyQuests",
    "DailyLogin",
    "SlotShops",
    "LimitedShops",
    "Orderboards",
    "Cargoboards",
    "Events",
    "Energy",
    "Fertilize",
    "Quests",
    "Tutorials",
    "Journal",
    "PrivateOffer",
    "GiftingManager",
    "Payment",
    "LockManager",
    "ContextTutorialManager",
    "ABTestManager",
    "FarmerPortraitGenerator",
    "Notifications",
    "Minigame",
    "Expeditions",
    "WhatsNew",
    "FarmBuffs",
    "ComboMinigames",
};

// The bus comes first because managers such as PlayerExp subscribe to it while they are being
// constructed. Adding, removing or moving a manager means changing kExpectedOrder and the count of
// 49 along with the table.
TEST(GameRegistry, BuildsBusListsThenTheManagersInTableOrder) {
    const auto& order = Game::ConstructionOrder();
    // Stops here on a different count, before the two long lists are compared element by element.
    ASSERT_EQ(order.size(), kExpectedOrder.size());
    EXPECT_EQ(std::vector<std::string_view>(order.begin(), order.end()), kExpectedOrder);
    // 4 entries before the 49 managers.
    EXPECT_EQ(order.size(), 4u + 49u);
}

// Takes the addresses first and compares them after other members have been used. A second build
// would show as a moved object, a lost value or a BuildCount above 1.
TEST(GameRegistry, IsBuiltOnceWhicheverMemberIsUsedFirst) {
    ::tolvan::Wallet* wallet = &Game::Wallet();
    ::tolvan::EventBus* bus = &Game::EventBus();
    // A value that differs from the start value of 0, so reading 42 back proves that both calls
    // reach the same Account.
    Game::Account().MyPlayerId = 42;
    EXPECT_EQ(&Game::Wallet(), wallet);
    EXPECT_EQ(&Game::EventBus(), bus);
    EXPECT_EQ(Game::Account().MyPlayerId, 42);
    EXPECT_EQ(Game::BuildCount(), 1);
    // Put back because StartValues expects 0 and the tests share one Account.
    Game::Account().MyPlayerId = 0;
}

// Reads the registry as it stands when this test runs, so it holds only while the tests that ran
// earlier in the process have restored what they changed.
TEST(GameRegistry, StartValues) {
    EXPECT_TRUE(Game::SurveyURL().empty());
    EXPECT_EQ(Game::RatingsOccurrences(), 0);
    EXPECT_FALSE(Game::ShowLoadingScreenTransitionOnMapChange());
    EXPECT_TRUE(Game::ProcessNetworkModules());
    EXPECT_FALSE(Game::isDownloadingAssets());
    EXPECT_FALSE(Game::IsExitingPlayMode());
    EXPECT_TRUE(Game::CurrentSceneName().empty());
    // Taken by address so that one loop can check the four flags in place; none may be set before
    // a scene has loaded.
    for (Flag* flag :
         {&Game::IsSceneLoaded(), &Game::IsLoadingScreenDestroyed(), &Game::IsSceneSyncCompleted(), &Game::IsMeSet()}) {
        EXPECT_FALSE(flag->IsTrue());
    }
    EXPECT_TRUE(Game::PlayersInScene().empty());
    EXPECT_TRUE(Game::ObstaclesInScene().empty());
    EXPECT_TRUE(Game::ViewsInScene().empty());
    EXPECT_FALSE(Game::Me().Exists());
    EXPECT_FALSE(Game::IsGameMode());
    EXPECT_EQ(Game::Account().MyPlayerId, 0);
    EXPECT_FALSE(Game::Account().IsFirstSession);
    EXPECT_FALSE(Game::Account().HasFreeNameChange);
    // The start value is -1, not 0, so code that reads the equipped companion must not treat 0 as
    // the empty case.
    EXPECT_EQ(Game::CompanionStorage().EquippedCompanionDescId(), -1);
    EXPECT_FALSE(Game::LockManager().WorldLockAll);
    EXPECT_FALSE(Game::LockManager().UiLockAll);
}

// A manager that subscribes in its constructor relies on the bus existing by then: the
// experience model holds level-up windows back while the farm reloads for an event.
TEST(GameRegistry, ConstructorSubscriptionsReachTheBus) {
    ::tolvan::PlayerExp& playerExp = Game::PlayerExp();
    // The windows start out allowed although the experience data is not loaded yet; the two flags
    // are independent.
    EXPECT_TRUE(playerExp.isLevelUpUiAllowed.IsTrue());
    EXPECT_FALSE(playerExp.IsLoaded.IsTrue());

    // Posting takes effect before the call returns, as the flag is read on the next line without
    // any step in between. The sequence is allowed, held back, allowed, held back, allowed.
    Game::EventBus().Post(TolvanEvent::LoadingFarmForEvent);
    EXPECT_FALSE(playerExp.isLevelUpUiAllowed.IsTrue());

    Game::EventBus().Post(TolvanEvent::SceneSynced);
    EXPECT_TRUE(playerExp.isLevelUpUiAllowed.IsTrue());

    // The scene-sync subscription was one-shot: a later load holds it back again.
    Game::EventBus().Post(TolvanEvent::LoadingFarmForEvent);
    // Fails if the handler for LoadingFarmForEvent was dropped together with the one-shot
    // scene-sync subscription.
    EXPECT_FALSE(playerExp.isLevelUpUiAllowed.IsTrue());

    // The farm synced again: the next test finds the windows allowed, as this one did.
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    EXPECT_TRUE(playerExp.isLevelUpUiAllowed.IsTrue());
}

// Sends true and then false, to show that the message's value is copied and not merely latched on.
// Ending with false also restores the start value.
TEST(GameRegistry, AccountTakesTheFreeNameChangeFlag) {
    protocol::SetFreeNameChangeResponseModule message;
    message.freeNameChange = true;
    Game::Account().UpdateFreeNameChange(message);
    EXPECT_TRUE(Game::Account().HasFreeNameChange);
    message.freeNameChange = false;
    Game::Account().UpdateFreeNameChange(message);
    EXPECT_FALSE(Game::Account().HasFreeNameChange);
}

// The market scheme is Android's link into the store app, and the id in the query is the
// application's package name.
TEST(GameRegistry, AppStoreUrlNamesTheInstalledApp) {
    EXPECT_EQ(Game::AppStoreUrl(), "market://details?id=com.tolvan.client");
}

}  // namespace
}  // namespace tolvan
