/*
 * Checks where TolvanDispatcher sends incoming modules. Spawn, remove and other object messages go
 * to the static ObjectViews routes, and system messages go to the handler registered for their
 * exact class. The fixture points both at one journal, so a test can check the order across them.
 * During a scene change modules are queued, and setting the scene-loaded flag replays them in
 * arrival order. Other cases cover refused handlers, throwing handlers and which dispatcher
 * Instance returns.
 */
#include "net/dispatch/TolvanDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "net/dispatch/ModuleHold.h"
#include "protocol/CompanionModule.h"
#include "protocol/CurrencyModule.h"
#include "protocol/DescModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/LoginResponseModule.h"
#include "protocol/ObjectInteractionModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "protocol/ObjectSpawnModule.h"
#include "protocol/PingPongModule.h"
#include "protocol/TimeResponseModule.h"
#include "support/LogCapture.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records where each module went, in one journal.
class TolvanDispatcherTest : public ::testing::Test {
protected:
    // The hold and the scene flag are global, so both are set to the normal running state first; a
    // hold left by an earlier test would queue modules that this one expects to be delivered at
    // once.
    TolvanDispatcherTest() {
        ModuleHold::Release();
        Game::IsSceneLoaded().Set();
        // A copy of the routes is kept before they are overwritten through the reference below,
        // which changes the shared object itself.
        saved = TolvanDispatcher::ObjectViews();
        auto& routes = TolvanDispatcher::ObjectViews();
        routes.CreateView = [this](std::int32_t descId, std::int32_t objId, const protocol::ObjectSpawnModule& m) {
            journal.push_back("create " + std::to_string(descId) + " " + std::to_string(objId) + " " +
                              m.getClassName());
        };
        routes.DestroyView = [this](std::int32_t objId, std::int32_t reason) {
            journal.push_back("destroy " + std::to_string(objId) + " " + std::to_string(reason));
        };
        routes.Dispatch = [this](const protocol::IModule& m, std::int32_t objId) {
            journal.push_back(std::string("view ") + m.getClassName() + " " + std::to_string(objId));
        };
        dispatcher = std::make_shared<TolvanDispatcher>();
        // These two handlers exist in each test of this fixture. A test that needs its own handler
        // has to pick another class, since a second one for the same class is refused.
        dispatcher->AddSystemMessageHandler<protocol::TimeResponseModule>(
            [this](const protocol::TimeResponseModule& m) {
                journal.push_back("time " + std::to_string(m.clientTime));
            });
        dispatcher->AddSystemMessageHandler<protocol::PingPongModule>(
            [this](const protocol::PingPongModule&) { journal.push_back("ping"); });
    }
    // The routes capture this fixture, so they must be replaced before its journal goes away; the
    // destructor body runs before the members are destroyed.
    ~TolvanDispatcherTest() override { TolvanDispatcher::ObjectViews() = saved; }

    // Builds the module from the arguments and gives the dispatcher ownership, which lets a queued
    // module outlive the call.
    template <class T, class... A>
    void Dispatch(A&&... args) {
        dispatcher->Dispatch(std::make_unique<T>(std::forward<A>(args)...));
    }

    // What the scene-travel routine does when a change begins.
    void BeginSceneChange() {
        // Arrivals are queued from here on. Tests end the change with Game::IsSceneLoaded().Set(),
        // which by itself starts the replay.
        ModuleHold::Hold();
        Game::IsSceneLoaded().Unset();
        Game::EventBus().Post(TolvanEvent::OnSceneChange);
    }

    ObjectViewRoutes saved;
    std::shared_ptr<TolvanDispatcher> dispatcher;
    // One list for routes and handlers alike, so that their relative order can be compared.
    std::vector<std::string> journal;
};

TEST_F(TolvanDispatcherTest, RoutesObjectMessagesToTheViewsAndTheRestToTheirHandlers) {
    EXPECT_EQ(TolvanDispatcher::Instance(), dispatcher.get());
    protocol::FarmerSpawnModule spawn;
    spawn.objId = 7;
    spawn.descId = 1001;
    // The farmer spawn takes the general spawn route, which still sees its own class name through
    // getClassName. The journal puts descId before objId, hence "create 1001 7".
    dispatcher->Dispatch(std::make_unique<protocol::FarmerSpawnModule>(spawn));
    Dispatch<protocol::ObjectInteractionModule>(7, 3, 4);
    Dispatch<protocol::TimeResponseModule>(11, 12);
    // SOFT_REMOVE reaches the route as the plain number 1, the last figure in "destroy 7 1".
    Dispatch<protocol::ObjectRemoveModule>(7, protocol::ObjectRemoveModule::Reason::SOFT_REMOVE);
    EXPECT_THAT(journal, ElementsAre("create 1001 7 FarmerSpawnModule", "view ObjectInteractionModule 7", "time 11",
                                     "destroy 7 1"));
}

TEST_F(TolvanDispatcherTest, ObjectMessagesNeverReachASystemHandler) {
    // Registering a handler for an object message does not divert it: the view route is used and
    // the handler stays silent.
    dispatcher->AddSystemMessageHandler<protocol::ObjectInteractionModule>(
        [this](const protocol::ObjectInteractionModule&) { journal.push_back("system handler"); });
    Dispatch<protocol::ObjectInteractionModule>(9, 0, 0);
    EXPECT_THAT(journal, ElementsAre("view ObjectInteractionModule 9"));
}

TEST_F(TolvanDispatcherTest, ObjectMessagesWithoutTheirRouteAreLoggedOrDroppedAndGoNowhereElse) {
    // Empties all three routes. The fixture's destructor later restores the saved ones, so other
    // tests are not affected.
    TolvanDispatcher::ObjectViews() = {};
    dispatcher->AddSystemMessageHandler<protocol::ObjectRemoveModule>(
        [this](const protocol::ObjectRemoveModule&) { journal.push_back("system handler"); });
    testing::LogCapture log;
    Dispatch<protocol::FarmerSpawnModule>();
    Dispatch<protocol::ObjectRemoveModule>(7, protocol::ObjectRemoveModule::Reason::SOFT_REMOVE);
    Dispatch<protocol::ObjectInteractionModule>(7, 3, 4);
    // The list must match exactly, so it also shows that the interaction message is dropped
    // without a warning, while spawn and remove each log one. The handler added for the remove
    // message is no fallback either.
    EXPECT_THAT(log.Messages(engine::LogType::Warning),
                ElementsAre("No view factory for spawn message FarmerSpawnModule",
                            "No view factory for remove message ObjectRemoveModule"));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TolvanDispatcherTest, OnlyTheExactClassMatchesAHandler) {
    dispatcher->AddSystemMessageHandler<protocol::DescModule>(
        [this](const protocol::DescModule&) { journal.push_back("desc"); });
    testing::LogCapture log;
    // A handler for DescModule is not tried for a CompanionModule, which therefore counts as
    // unhandled and is named in the warning.
    Dispatch<protocol::CompanionModule>(5, "Rex");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "Receiving unhandled network system message of type: CompanionModule"));
}

// A system message that came unhandled reaches the handler added after it; then a spawn, an
// object message and that system message, whose ids agree in their low eight bits, over and
// over: each keeps its own route.
TEST_F(TolvanDispatcherTest, ALateHandlerIsFoundAndClassesOfLikeIdsKeepTheirOwnRoutes) {
    // The test is only worth running while these ids share their low byte, so changing an id stops
    // the build here instead of quietly emptying the test of its point.
    static_assert((protocol::ObjectSpawnModule::kId & 0xFF) == (protocol::ObjectInteractionModule::kId & 0xFF));
    static_assert((protocol::ObjectSpawnModule::kId & 0xFF) == (protocol::CurrencyModule::kId & 0xFF));
    testing::LogCapture log;
    // Sent before a handler exists, this one is lost, not kept for later: the journal starts at
    // "currency 1" with no "currency 0".
    Dispatch<protocol::CurrencyModule>(2002, 0);
    dispatcher->AddSystemMessageHandler<protocol::CurrencyModule>(
        [this](const protocol::CurrencyModule& m) { journal.push_back("currency " + std::to_string(m.amount)); });
    Dispatch<protocol::CurrencyModule>(2002, 1);
    // Rounds 2 and 3 alternate the three classes, so a route remembered by low byte alone would
    // send one class down another's path. The round number shows up as the object id and as the
    // amount.
    for (int round = 2; round < 4; ++round) {
        Dispatch<protocol::ObjectSpawnModule>(round, 1001);
        Dispatch<protocol::ObjectInteractionModule>(round, 3, 4);
        Dispatch<protocol::CurrencyModule>(2002, round);
    }
    EXPECT_THAT(journal, ElementsAre("currency 1", "create 1001 2 ObjectSpawnModule", "view ObjectInteractionModule 2",
                                     "currency 2", "create 1001 3 ObjectSpawnModule", "view ObjectInteractionModule 3",
                                     "currency 3"));
    // Exactly one warning, from the first dispatch; the failed lookup must not stick once the
    // handler has been added.
    EXPECT_THAT(log.Messages(engine::LogType::Warning),
                ElementsAre("Receiving unhandled network system message of type: CurrencyModule"));
}

TEST_F(TolvanDispatcherTest, ASecondHandlerForAClassIsRefusedAndTheFirstKept) {
    dispatcher->AddSystemMessageHandler<protocol::LoginResponseModule>(
        [this](const protocol::LoginResponseModule&) { journal.push_back("first"); });
    testing::LogCapture log;
    // The second call is logged as an error and changes nothing, so the dispatch below still
    // reaches the first handler.
    dispatcher->AddSystemMessageHandler<protocol::LoginResponseModule>(
        [this](const protocol::LoginResponseModule&) { journal.push_back("second"); });
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Adding system handler twice for module: LoginResponseModule"));
    Dispatch<protocol::LoginResponseModule>();
    EXPECT_THAT(journal, ElementsAre("first"));
}

// A feature's handler as the registry keeps it, left empty: refused when it is added, so the
// class stays unhandled instead of calling nothing.
TEST_F(TolvanDispatcherTest, AnEmptyHandlerIsRefusedAndItsClassStaysUnhandled) {
    testing::LogCapture log;
    // This form takes the class info and a ready-made ModuleHandler, which may hold no function,
    // unlike the lambdas passed elsewhere.
    dispatcher->AddSystemMessageHandler(&protocol::LoginResponseModule::kInfo, ModuleHandler());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Adding an empty system handler for module: LoginResponseModule"));
    EXPECT_FALSE(dispatcher->HasSystemMessageHandler(protocol::LoginResponseModule::kInfo));
    Dispatch<protocol::LoginResponseModule>();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Receiving unhandled network system message of type: LoginResponseModule"));
}

TEST_F(TolvanDispatcherTest, MessagesDuringASceneChangeWaitAndReplayInArrivalOrder) {
    BeginSceneChange();
    Dispatch<protocol::TimeResponseModule>(1, 0);
    // An object message between two system messages shows that both kinds wait in one queue;
    // separate queues could not replay "time 1", view, "time 2" in that order.
    Dispatch<protocol::ObjectInteractionModule>(4, 0, 0);
    Dispatch<protocol::TimeResponseModule>(2, 0);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(dispatcher->QueuedModules(), 3u);

    Game::IsSceneLoaded().Set();
    EXPECT_TRUE(Game::ProcessNetworkModules());
    EXPECT_THAT(journal, ElementsAre("time 1", "view ObjectInteractionModule 4", "time 2"));
    EXPECT_EQ(dispatcher->QueuedModules(), 0u);

    // With the queue empty and processing on again, a new module is delivered during the Dispatch
    // call.
    Dispatch<protocol::TimeResponseModule>(3, 0);
    EXPECT_EQ(journal.back(), "time 3");
}

TEST_F(TolvanDispatcherTest, HeldModulesOfAnOldConnectionCanBeDropped) {
    BeginSceneChange();
    Dispatch<protocol::TimeResponseModule>(1, 0);
    // Empties the queue but leaves the dispatcher working: module 1 is gone, and module 2, which
    // arrives afterwards, is still delivered.
    dispatcher->ClearHeldModules();
    Dispatch<protocol::TimeResponseModule>(2, 0);
    Game::IsSceneLoaded().Set();
    EXPECT_THAT(journal, ElementsAre("time 2"));
}

TEST_F(TolvanDispatcherTest, ASceneChangeWithNothingHeldOnlyTurnsProcessingBackOn) {
    BeginSceneChange();
    // Even with an empty queue, setting the flag has to end the hold, or later modules would go on
    // waiting.
    Game::IsSceneLoaded().Set();
    EXPECT_TRUE(Game::ProcessNetworkModules());
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TolvanDispatcherTest, AFailingHandlerIsLoggedAndTheReplayGoesOn) {
    dispatcher->AddSystemMessageHandler<protocol::LoginResponseModule>(
        [](const protocol::LoginResponseModule&) { throw std::runtime_error("broken answer"); });
    BeginSceneChange();
    Dispatch<protocol::LoginResponseModule>();
    Dispatch<protocol::TimeResponseModule>(5, 0);
    // Capturing starts just before the flag is set, because the handler throws during the replay
    // and not when its module is dispatched.
    testing::LogCapture log;
    Game::IsSceneLoaded().Set();
    // The exception does not leave Set(). Its text is logged, and the module queued behind it
    // still runs, giving "time 5".
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken answer"));
    EXPECT_THAT(journal, ElementsAre("time 5"));
}

TEST_F(TolvanDispatcherTest, AReplayedMessageThatStartsTheNextSceneChangeHoldsTheRestBack) {
    dispatcher->AddSystemMessageHandler<protocol::LoginResponseModule>([this](const protocol::LoginResponseModule&) {
        journal.push_back("travel");
        // Starts a new hold while the replay of the old queue is still running, so the replay has
        // to check the hold between modules and not just once at the start.
        BeginSceneChange();
    });
    BeginSceneChange();
    Dispatch<protocol::TimeResponseModule>(1, 0);
    Dispatch<protocol::LoginResponseModule>();
    Dispatch<protocol::TimeResponseModule>(2, 0);
    // The replay delivers "time 1" and the login response, then stops, leaving module 2 in the
    // queue.
    Game::IsSceneLoaded().Set();
    EXPECT_THAT(journal, ElementsAre("time 1", "travel"));
    Dispatch<protocol::TimeResponseModule>(3, 0);
    // Module 2 was left over and module 3 has joined behind it. The login response is not among
    // them, so it does not travel again on the next replay.
    EXPECT_EQ(dispatcher->QueuedModules(), 2u);

    Game::IsSceneLoaded().Set();
    EXPECT_THAT(journal, ElementsAre("time 1", "travel", "time 2", "time 3"));
}

TEST_F(TolvanDispatcherTest, ASecondDispatcherIsLoggedAndTakesOver) {
    testing::LogCapture log;
    // The fixture's dispatcher is still alive here, which is what triggers the error; the newer
    // one becomes the instance all the same.
    auto second = std::make_shared<TolvanDispatcher>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "TolvanDispatcher instance not null?"));
    EXPECT_EQ(TolvanDispatcher::Instance(), second.get());
    second.reset();
    // Instance does not fall back to the first dispatcher, although the fixture still holds it.
    EXPECT_EQ(TolvanDispatcher::Instance(), nullptr);
}

// Uses no fixture, because a dispatcher made by one would already be the instance when Create
// runs.
TEST(FrontEndDispatcherTest, TheFrontEndMakesTheOneDispatcher) {
    FrontEnd& frontEnd = FrontEnd::Create(std::make_shared<VisualDB>());
    ASSERT_NE(frontEnd.TolvanDispatcher(), nullptr);
    EXPECT_EQ(frontEnd.TolvanDispatcher(), TolvanDispatcher::Instance());
    testing::LogCapture log;
    // The front end is created again while the first dispatcher may still be registered. No error
    // may be logged, and the reference taken from the first Create must still lead to the current
    // instance.
    FrontEnd::Create(std::make_shared<VisualDB>());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "TolvanDispatcher instance not null?"));
    EXPECT_EQ(frontEnd.TolvanDispatcher(), TolvanDispatcher::Instance());
}

}  // namespace
}  // namespace tolvan
