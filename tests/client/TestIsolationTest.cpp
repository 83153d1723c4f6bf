// The one reset the test fixtures share: after it the process looks to the next case as a
// fresh one does, the models included, and no subscription is left twice on the bus.

#include "support/TestIsolation.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "protocol/PlayerExpGainedResponseModule.h"
#include "services/analytics/ABTestManager.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using testing::TestIsolation;

TEST(TestIsolationTest, TheResetLeavesTheProcessAsAFreshOneHasIt) {
    Game::Account().MyPlayerId = 4242;
    Game::PlayerExp().IsLoaded.Set();
    protocol::PlayerExpGainedResponseModule gained;
    gained.amount = 15;
    Game::PlayerExp().OnExpGained(gained);
    Game::SurveyURL() = "https://s.example/";
    Game::CurrentSceneName() = "Farm";
    Game::IsSceneLoaded().Set();
    FrontEnd::Create(std::make_shared<VisualDB>());
    AssetManager::Instance().AddBundle(std::make_shared<engine::MemoryAssetBundle>("test/isolation"));

    TestIsolation::ResetProcessState();

    EXPECT_EQ(Game::Account().MyPlayerId, 0);
    EXPECT_FALSE(Game::PlayerExp().IsLoaded.IsTrue());
    EXPECT_EQ(Game::PlayerExp().Experience, 0);
    EXPECT_TRUE(Game::SurveyURL().empty());
    EXPECT_TRUE(Game::CurrentSceneName().empty());
    EXPECT_FALSE(Game::IsSceneLoaded().IsTrue());
    EXPECT_FALSE(FrontEnd::IsInstantiated());
    EXPECT_EQ(AssetManager::Instance().FindBundle("test/isolation"), nullptr);
}

// A manager that subscribes in its constructor and leaves the subscription at its end is
// subscribed once after any number of resets, not once per reset.
TEST(TestIsolationTest, AManagerBuiltAnewIsSubscribedOnce) {
    Game::ABTestManager();
    EventBus& bus = Game::EventBus();
    bus.Post(TolvanEvent::AudioListenerNeedsPositionUpdate);  // takes queued changes in
    const std::size_t before = bus.GetSubscriberCount(TolvanEvent::TrackingInitialized);
    for (int i = 0; i < 3; ++i) TestIsolation::ResetProcessState();
    bus.Post(TolvanEvent::AudioListenerNeedsPositionUpdate);
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::TrackingInitialized), before);
}

TEST(TestIsolationTest, ASubscriptionEndsWithItsObject) {
    int seen = 0;
    {
        const EventSubscription subscription =
            TestIsolation::Subscribe(TolvanEvent::SurveyUpdate, EventHandler([&seen](const EventPayload&) { ++seen; }));
        Game::EventBus().Post(TolvanEvent::SurveyUpdate);
    }
    Game::EventBus().Post(TolvanEvent::SurveyUpdate);
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace tolvan
