/*
 * Checks a bus that queues subscriptions and removals and applies them when an outermost Post
 * starts, so that the handler lists stand still while handlers run. A Post made inside a handler
 * delivers at once but leaves the queue alone. Most tests subscribe methods of small recording
 * objects that append to one shared list of calls, then compare that list and the captured log
 * with what the bus should have done. The payload tests check that a handler reads back exactly
 * the type the poster passed, and that a wrong read is logged.
 */
#include "core/events/EventBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EveryoneEscapeFromAreaEventData.h"
#include "core/events/LoadingScreenCreatedEventData.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;
using testing::LogCapture;

std::vector<std::string> Errors(const LogCapture& log) { return log.Messages(LogType::Error); }

// Matches whole messages of one log type, so a changed wording or a changed severity makes the
// count drop to 0.
std::size_t Count(const LogCapture& log, LogType type, const std::string& message) {
    const auto messages = log.Messages(type);
    return static_cast<std::size_t>(std::count(messages.begin(), messages.end(), message));
}

const std::string kPendingAddError =
    "Handler pending to be added, which would be called. If you need this feature, we need to implement it!";
const std::string kSkipLine = "Skipping handler execution due to being scheduled for removal";

// A subscriber whose handlers are member functions, so tests can build them anew to
// unsubscribe, as the client's windows and views do. Each call appends "<name>.<slot>".
struct Subscriber {
    // The parameters share the members' names: the initialisers on the left are the members, the
    // values in brackets the parameters. The vector is kept by reference and must outlive the
    // subscriber.
    Subscriber(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}

    void First(const EventPayload&) {
        // Recorded before the hook runs, so a hook that throws or posts again still leaves this
        // call in the list, ahead of whatever it sets off.
        calls.push_back(name + ".First");
        if (onFirst) onFirst();
    }
    void Second(const EventPayload&) {
        calls.push_back(name + ".Second");
        if (onSecond) onSecond();
    }
    void NoPayload() { calls.push_back(name + ".NoPayload"); }

    // Builds a new handler each time from the same object and method. Unsubscribe finds the
    // earlier registration because the two compare equal, so no test has to keep the handler it
    // subscribed.
    EventHandler FirstHandler() { return EventHandler(this, &Subscriber::First); }
    EventHandler SecondHandler() { return EventHandler(this, &Subscriber::Second); }

    std::string name;
    std::vector<std::string>& calls;
    std::function<void()> onFirst;
    std::function<void()> onSecond;
};

class EventBusTest : public ::testing::Test {
protected:
    // Declared ahead of the bus, so it is built before the bus and destroyed after it.
    LogCapture log;
    EventBus bus;
    // Has to stay above the two subscribers, which bind a reference to it when they are built.
    std::vector<std::string> calls;
    Subscriber a{"a", calls};
    Subscriber b{"b", calls};
};

using Calls = std::vector<std::string>;

TEST_F(EventBusTest, SubscribeTakesEffectAtTheStartOfTheNextPost) {
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    EXPECT_FALSE(bus.HasSubscriberList(TolvanEvent::Login));  // still queued
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, Calls{"a.First"});
    EXPECT_FALSE(bus.IsCurrentlyExecutingPost());
    EXPECT_TRUE(Errors(log).empty());
}

TEST_F(EventBusTest, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::Login, b.FirstHandler());
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    // A handler on another event, to show that a Login post leaves other events' lists alone.
    bus.Subscribe(TolvanEvent::PlayerLevelUp, b.SecondHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, (Calls{"a.First", "b.First", "a.First"}));

    // One unsubscribe removes one of the two registrations (the first).
    calls.clear();
    // The order was a, b, a. Taking out the first match leaves b, a; taking out the last would
    // leave a, b, which the check below tells apart.
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, (Calls{"b.First", "a.First"}));
}

TEST_F(EventBusTest, HandlerSubscribedDuringAPostWaitsForTheNextOutermostPost) {
    // While handling Login, a subscribes b to Login and posts Login again.
    bool done = false;
    // The flag stops the recursion: the nested post calls this hook again, and without the flag
    // each call would post once more without end.
    a.onFirst = [&] {
        if (!done) {
            done = true;
            bus.Subscribe(TolvanEvent::Login, b.FirstHandler());
            bus.Post(TolvanEvent::Login);
        }
    };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Post(TolvanEvent::Login);

    // The nested post delivered to a only; b was called by neither post.
    EXPECT_EQ(calls, (Calls{"a.First", "a.First"}));
    // The nested post finds b queued for the event it is posting. It cannot add b while the outer
    // delivery is running, so it logs one error for that pair and goes on.
    EXPECT_EQ(Count(log, LogType::Error, kPendingAddError), 1u);

    calls.clear();
    log.Clear();
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, (Calls{"a.First", "b.First"}));
    EXPECT_TRUE(Errors(log).empty());
}

// Three subscriptions are queued when the nested post runs, two of them for the posted event. That
// gives two errors; the one queued for FriendNew is not counted.
TEST_F(EventBusTest, PendingAddErrorIsLoggedOncePerQueuedPairOfThePostedEventOnly) {
    a.onFirst = [&] {
        bus.Subscribe(TolvanEvent::PlayerLevelUp, b.FirstHandler());
        bus.Subscribe(TolvanEvent::PlayerLevelUp, b.SecondHandler());
        bus.Subscribe(TolvanEvent::FriendNew, b.FirstHandler());
        bus.Post(TolvanEvent::PlayerLevelUp);
    };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(Count(log, LogType::Error, kPendingAddError), 2u);
    EXPECT_EQ(calls, Calls{"a.First"});

    // This is an outermost post, so the queue is applied before delivery and both b handlers run.
    // The leading a.First in the list is left from the Login post, as the list was not cleared.
    bus.Post(TolvanEvent::PlayerLevelUp);
    EXPECT_EQ(calls, (Calls{"a.First", "b.First", "b.Second"}));
}

TEST_F(EventBusTest, NestedPostDeliversAndKeepsTheOuterPostRunning) {
    std::vector<bool> executingSeen;
    a.onFirst = [&] {
        bus.Post(TolvanEvent::FriendNew, 7);
        // Read after the nested post has returned. Two entries result: b's, taken inside the
        // nested post, comes first and this one second. If the nested post cleared the flag on its
        // way out, this one would be false.
        executingSeen.push_back(bus.IsCurrentlyExecutingPost());
    };
    b.onSecond = [&] { executingSeen.push_back(bus.IsCurrentlyExecutingPost()); };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::FriendNew, b.SecondHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, (Calls{"a.First", "b.Second"}));
    EXPECT_EQ(executingSeen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(bus.IsCurrentlyExecutingPost());
}

TEST_F(EventBusTest, HandlerThatUnsubscribesItselfLetsTheDeliveryGoOn) {
    // The removal is only queued here, because the list is being walked. Erasing the entry at once
    // would shift b forward under the running delivery.
    a.onFirst = [&] { bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler()); };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::Login, b.FirstHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, (Calls{"a.First", "b.First"}));
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::Login), 2u);  // removed at the next post

    calls.clear();
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, Calls{"b.First"});
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::Login), 1u);
    EXPECT_TRUE(Errors(log).empty());
}

TEST_F(EventBusTest, HandlerUnsubscribedByAnEarlierHandlerIsSkippedWithAPlainLine) {
    // b is still in the list when its turn comes, but its removal is already queued, so the bus
    // passes it over and writes an ordinary log line instead of an error.
    a.onFirst = [&] { bus.Unsubscribe(TolvanEvent::Login, b.FirstHandler()); };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::Login, b.FirstHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, Calls{"a.First"});
    EXPECT_EQ(Count(log, LogType::Log, kSkipLine), 1u);
    EXPECT_TRUE(Errors(log).empty());
}

TEST_F(EventBusTest, SubscribeThenUnsubscribeBeforeAPostLeavesNothingBehind) {
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    // The handler is still waiting to be added, so the unsubscribe cancels the queued
    // subscription. With nothing left to apply, the post below does not create a list for the
    // event.
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    EXPECT_EQ(bus.GetPendingAddCount(), 0u);
    bus.Post(TolvanEvent::Login);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(bus.HasSubscriberList(TolvanEvent::Login));
    EXPECT_TRUE(Errors(log).empty());
}

TEST_F(EventBusTest, UnsubscribingAnUnknownHandlerLogsWhichCaseItWas) {
    struct Case {
        const char* name;
        bool eventHasList;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"event without a list", false, "Tried to unsubscribe unknown handler! OnCurrencyUpdated"},
        {"event with a list", true, "Unsubscribe: Tried to unsubscribe unknown handler! OnCurrencyUpdated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bus per case, so a list made by one case cannot change which message another gets.
        EventBus fresh;
        if (c.eventHasList) {
            fresh.Subscribe(TolvanEvent::OnCurrencyUpdated, b.FirstHandler());
            // Any outermost post applies the whole queue, whatever its event. Posting Login gives
            // OnCurrencyUpdated its list without calling b.
            fresh.Post(TolvanEvent::Login);  // applies the queue
        }
        // The log belongs to the fixture and is shared by the cases; clearing it lets the check
        // below demand exactly one error.
        log.Clear();
        fresh.Unsubscribe(TolvanEvent::OnCurrencyUpdated, a.FirstHandler());
        EXPECT_EQ(Errors(log), std::vector<std::string>{c.expected});
        // A failed unsubscribe must queue nothing, or a later post would look for a handler that
        // is not there.
        EXPECT_EQ(fresh.GetPendingRemoveCount(), 0u);
    }
}

TEST_F(EventBusTest, UnsubscribingTwiceRemovesBothRegistrationsOfAHandlerSubscribedTwice) {
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Post(TolvanEvent::FriendNew);  // applies the queue
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    // The first unsubscribe has already claimed one of the two equal registrations, so this one
    // has to claim the other. If both settled on the same entry, one a.First would survive the
    // post.
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::Login), 0u);
    EXPECT_TRUE(bus.HasSubscriberList(TolvanEvent::Login));  // lists stay, empty
    EXPECT_TRUE(Errors(log).empty());
}

TEST_F(EventBusTest, UnsubscribingAHandlerAlreadyBeingRemovedIsQuiet) {
    // Windows unsubscribe both when they close and when they are destroyed.
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Post(TolvanEvent::FriendNew);
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    // There is one registration and its removal is queued, so this call finds nothing more to
    // claim. The bus tells this case from an unknown handler and logs no error.
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    EXPECT_TRUE(Errors(log).empty());
    bus.Post(TolvanEvent::Login);
    EXPECT_TRUE(calls.empty());

    // Once it is gone, a further unsubscribe is an unknown handler again.
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    // The list outlives its last handler, so the message is the one for an event that has a list.
    EXPECT_EQ(Errors(log), std::vector<std::string>{"Unsubscribe: Tried to unsubscribe unknown handler! Login"});
}

// Views torn down in the order they came unsubscribe from the front of a list; the list
// keeps exactly the right handlers through that, the removals' application and new ones.
TEST_F(EventBusTest, UnsubscribingFromTheFrontThenAnewKeepsTheRightHandlers) {
    // Held by pointer so that the subscribers keep their addresses while the vector grows; a
    // handler is told apart by the address of its object.
    std::vector<std::unique_ptr<Subscriber>> views;
    for (int i = 0; i < 5; ++i) {
        views.push_back(std::make_unique<Subscriber>("v" + std::to_string(i), calls));
        bus.Subscribe(TolvanEvent::Login, views.back()->FirstHandler());
    }
    bus.Post(TolvanEvent::FriendNew);
    for (int i = 0; i < 3; ++i) bus.Unsubscribe(TolvanEvent::Login, views[i]->FirstHandler());
    bus.Unsubscribe(TolvanEvent::Login, views[0]->FirstHandler());  // already being removed: quiet
    bus.Unsubscribe(TolvanEvent::Login, views[4]->FirstHandler());  // behind one still listening
    // Claimed so far are v0, v1, v2 and v4, with the repeated v0 adding nothing. Applying them has
    // to keep v3, which sits between removed entries.
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, Calls{"v3.First"});
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::Login), 1u);

    // v0 comes back behind v3, so the list becomes v3, v0. Its earlier removal must not stick to
    // the new registration, and removing v3 from the front must leave v0 in place.
    bus.Subscribe(TolvanEvent::Login, views[0]->FirstHandler());
    bus.Post(TolvanEvent::FriendNew);
    bus.Unsubscribe(TolvanEvent::Login, views[3]->FirstHandler());
    calls.clear();
    bus.Post(TolvanEvent::Login);
    EXPECT_EQ(calls, Calls{"v0.First"});
    EXPECT_TRUE(Errors(log).empty());
}

// Removals on several events in one batch are each applied once, and a later batch on the
// same events is applied again: the bus keeps no removal behind after a post.
TEST_F(EventBusTest, RemovalsOnSeveralEventsApplyInEachBatch) {
    for (TolvanEvent event : {TolvanEvent::Login, TolvanEvent::SurveyUpdate}) {
        bus.Subscribe(event, a.FirstHandler());
        bus.Subscribe(event, b.FirstHandler());
    }
    bus.Post(TolvanEvent::FriendNew);
    bus.Unsubscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Unsubscribe(TolvanEvent::SurveyUpdate, b.FirstHandler());
    bus.UnsubscribeTarget(&b);  // b's Login handler; its SurveyUpdate one is already going
    // The three are a on Login, b on SurveyUpdate and b on Login. UnsubscribeTarget adds only the
    // last, since b's SurveyUpdate handler was already queued for removal.
    EXPECT_EQ(bus.GetPendingRemoveCount(), 3u);
    // This post applies all three removals, including the one for SurveyUpdate. Login is then
    // empty, and the single a.First comes from the SurveyUpdate post that follows.
    bus.Post(TolvanEvent::Login);
    bus.Post(TolvanEvent::SurveyUpdate);
    EXPECT_EQ(calls, (Calls{"a.First"}));
    EXPECT_EQ(bus.GetPendingRemoveCount(), 0u);
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::Login), 0u);
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::SurveyUpdate), 1u);

    bus.Subscribe(TolvanEvent::Login, b.FirstHandler());
    bus.Post(TolvanEvent::FriendNew);
    // A second batch on the same two events. If the bus remembered either event as already dealt
    // with, one of these handlers would still be called.
    bus.Unsubscribe(TolvanEvent::SurveyUpdate, a.FirstHandler());
    bus.Unsubscribe(TolvanEvent::Login, b.FirstHandler());
    calls.clear();
    bus.Post(TolvanEvent::Login);
    bus.Post(TolvanEvent::SurveyUpdate);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::Login), 0u);
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::SurveyUpdate), 0u);
    EXPECT_TRUE(Errors(log).empty());
}

TEST_F(EventBusTest, HandlerThatThrowsStopsThePostAndLeavesTheBusUsable) {
    // The exception passes through Post to the caller. b, next in the list, is not called, and the
    // executing flag has to be cleared on the way out.
    a.onFirst = [&] { throw std::runtime_error("handler failed"); };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::Login, b.FirstHandler());
    try {
        bus.Post(TolvanEvent::Login);
        FAIL() << "the handler's error should reach the poster";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "handler failed");
    }
    EXPECT_EQ(calls, Calls{"a.First"});
    EXPECT_FALSE(bus.IsCurrentlyExecutingPost());

    // The next post is an outermost post again and applies queued changes.
    a.onFirst = nullptr;
    calls.clear();
    bus.Subscribe(TolvanEvent::Login, b.SecondHandler());
    bus.Post(TolvanEvent::Login);
    // The throw cost a nothing but that one delivery: it is still subscribed, and b.Second, queued
    // after the failure, has joined at the end.
    EXPECT_EQ(calls, (Calls{"a.First", "b.First", "b.Second"}));
}

TEST_F(EventBusTest, ThrowInANestedPostRestoresTheFlagOnlyAtTheOutermostPost) {
    b.onSecond = [&] { throw std::runtime_error("inner"); };
    bool executingAfterInner = false;
    a.onFirst = [&] {
        try {
            bus.Post(TolvanEvent::FriendNew);
        } catch (const std::runtime_error&) {
            // The outer post is still walking its list here, so the flag must still be set. Were
            // it cleared, the next post in this handler would count as outermost and could change
            // the lists under the walk.
            executingAfterInner = bus.IsCurrentlyExecutingPost();
        }
    };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::FriendNew, b.SecondHandler());
    bus.Post(TolvanEvent::Login);
    EXPECT_TRUE(executingAfterInner);
    EXPECT_FALSE(bus.IsCurrentlyExecutingPost());
}

TEST_F(EventBusTest, ListChangedDuringDeliveryRaisesAfterRestoringTheFlag) {
    // Only possible when a handler forges the executing flag; the bus still notices.
    a.onFirst = [&] {
        // With the flag forged to false, the FriendNew post takes itself for an outermost one and
        // applies the queue. That adds b.First to the Login list while the outer post is still
        // delivering from it.
        bus.SetIsCurrentlyExecutingPost(false);
        bus.Subscribe(TolvanEvent::Login, b.FirstHandler());
        bus.Post(TolvanEvent::FriendNew);
    };
    bus.Subscribe(TolvanEvent::Login, a.FirstHandler());
    bus.Subscribe(TolvanEvent::Login, b.SecondHandler());
    try {
        bus.Post(TolvanEvent::Login);
        FAIL() << "expected the modified-handlers error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Modified handlers (Removed / Added) while executing it! If you want to support this, please "
                     "enhance the EventBus");
    }
    // b.Second was subscribed all along but is not reached: the bus raises the error after a's
    // handler returns, before calling the next one.
    EXPECT_EQ(calls, Calls{"a.First"});
    EXPECT_FALSE(bus.IsCurrentlyExecutingPost());
}

TEST_F(EventBusTest, PostingAnEventNobodySubscribedToCreatesNoList) {
    bus.Post(TolvanEvent::OnWalletReset);
    EXPECT_FALSE(bus.HasSubscriberList(TolvanEvent::OnWalletReset));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventBusTest, HandlersBuiltAnewForTheSameObjectAndMethodAreEqual) {
    std::vector<std::string> other;
    // Same name, other object: equality has to go by the object's identity, not by what it
    // contains.
    Subscriber a2{"a", other};
    // Copies of one lambda handler are equal, but two handlers built from lambdas with the same
    // text are not. To unsubscribe a lambda, keep the handler that was subscribed.
    auto lambda = EventHandler([](const EventPayload&) {});
    // The unary plus turns the lambda into a plain function pointer, so two handlers built from it
    // compare equal.
    auto freeFunction = +[](const EventPayload&) {};
    struct Case {
        const char* name;
        EventHandler x;
        EventHandler y;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same object, same method", a.FirstHandler(), a.FirstHandler(), true},
        {"same object, other method", a.FirstHandler(), a.SecondHandler(), false},
        {"other object, same method", a.FirstHandler(), a2.FirstHandler(), false},
        {"method without payload", EventHandler(&a, &Subscriber::NoPayload), EventHandler(&a, &Subscriber::NoPayload),
         true},
        {"lambda and its copy", lambda, lambda, true},
        {"two lambdas alike", EventHandler([](const EventPayload&) {}), EventHandler([](const EventPayload&) {}),
         false},
        {"free function", EventHandler(freeFunction), EventHandler(freeFunction), true},
        {"free function and lambda", EventHandler(freeFunction), lambda, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.x == c.y, c.equal);
        // Compared both ways round, since the last case mixes two kinds of handler and the answer
        // must not depend on which stands first.
        EXPECT_EQ(c.y == c.x, c.equal);
    }
}

TEST_F(EventBusTest, MethodWithoutPayloadParameterIsCalled) {
    bus.Subscribe(TolvanEvent::Login, EventHandler(&a, &Subscriber::NoPayload));
    // The payload 3 is simply not passed on; a method without a parameter can listen to an event
    // that carries data.
    bus.Post(TolvanEvent::Login, 3);
    EXPECT_EQ(calls, Calls{"a.NoPayload"});
}

// ---------------------------------------------------------------------------------------
// Payloads

TEST(EventPayloadTest, HandlersReadBackWhatThePosterPassed) {
    LogCapture log;
    EventBus bus;
    // Copied out of the handler so it can be read after Post returns. It holds the payload of the
    // latest post, as every event posted here has a handler that overwrites it.
    EventPayload received;
    bus.Subscribe(TolvanEvent::SceneLoadingProgress, [&](const EventPayload& data) { received = data; });
    bus.Subscribe(TolvanEvent::OnShopUiTrigger, [&](const EventPayload& data) { received = data; });
    bus.Subscribe(TolvanEvent::ProductionUiOpened, [&](const EventPayload& data) { received = data; });
    bus.Subscribe(TolvanEvent::MenuButtonPressed, [&](const EventPayload& data) { received = data; });
    bus.Subscribe(TolvanEvent::LoadingScreenCreated, [&](const EventPayload& data) { received = data; });
    bus.Subscribe(TolvanEvent::EveryoneEscapeFromArea, [&](const EventPayload& data) { received = data; });
    bus.Subscribe(TolvanEvent::OnSceneChange, [&](const EventPayload& data) { received = data; });

    bus.Post(TolvanEvent::SceneLoadingProgress, 0.25f);
    // The fallback differs from the posted value here and in the checks below, so a failed read
    // cannot pass for a good one.
    EXPECT_EQ(received.ValueOr(-1.0f), 0.25f);
    bus.Post(TolvanEvent::OnShopUiTrigger, true);
    EXPECT_EQ(received.ValueOr(false), true);
    bus.Post(TolvanEvent::ProductionUiOpened, std::int32_t{20117});
    ASSERT_NE(received.As<std::int32_t>(), nullptr);
    EXPECT_EQ(*received.As<std::int32_t>(), 20117);
    // Posted as a string literal but read back as std::string, so the payload must store text as
    // that type.
    bus.Post(TolvanEvent::MenuButtonPressed, "FriendList");
    EXPECT_EQ(received.ValueOr(std::string()), "FriendList");
    bus.Post(TolvanEvent::LoadingScreenCreated, LoadingScreenCreatedEventData{"Farm"});
    ASSERT_NE(received.As<LoadingScreenCreatedEventData>(), nullptr);
    EXPECT_EQ(received.As<LoadingScreenCreatedEventData>()->currentSceneName, "Farm");
    bus.Post(TolvanEvent::EveryoneEscapeFromArea, EveryoneEscapeFromAreaEventData({1.f, 0.f, 2.f}, 3.5f));
    ASSERT_NE(received.As<EveryoneEscapeFromAreaEventData>(), nullptr);
    EXPECT_EQ(received.As<EveryoneEscapeFromAreaEventData>()->Radius, 3.5f);
    EXPECT_EQ(received.As<EveryoneEscapeFromAreaEventData>()->Point.z, 2.f);
    // A post without data has to replace the previous payload with a null one; the area data from
    // the post before would fail the next check.
    bus.Post(TolvanEvent::OnSceneChange);
    EXPECT_TRUE(received.IsNull());
    EXPECT_EQ(received.As<int>(), nullptr);  // null is allowed and silent for As

    EXPECT_TRUE(Errors(log).empty());
}

TEST(EventPayloadTest, ReadingTheWrongTypeIsALoggedErrorNotAReinterpretation) {
    LogCapture log;
    EventBus bus;
    std::vector<std::string> results;
    bus.Subscribe(TolvanEvent::ProductionUiOpened, [&](const EventPayload& data) {
        EXPECT_EQ(data.As<float>(), nullptr);
        // The read wants the exact type. 42 would fit in 64 bits, yet the stored 32-bit value is
        // not widened: the fallback comes back and an error is logged.
        EXPECT_EQ(data.ValueOr<std::int64_t>(-1), -1);
        EXPECT_EQ(data.ValueOr<std::int32_t>(-1), 42);
    });
    bus.Post(TolvanEvent::ProductionUiOpened, std::int32_t{42});
    const auto errors = Errors(log);
    // Two wrong reads give two lines, from As as well as from ValueOr; the matching 32-bit read
    // adds none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "EventPayload: read as float but holds int (event ProductionUiOpened)");
    EXPECT_EQ(errors[1], "EventPayload: read as long but holds int (event ProductionUiOpened)");

    log.Clear();
    // Not delivered by any post, so the message below has no event name to give. Unlike As,
    // ValueOr logs an error for null.
    const EventPayload null;
    EXPECT_EQ(null.ValueOr(7), 7);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"EventPayload: read as int but the payload is null"});
}

// Every handler of one object goes, queued or subscribed, on every event, and an
// Unsubscribe of one of them afterwards is quiet; other objects' handlers stay.
TEST_F(EventBusTest, UnsubscribeTargetDropsEveryHandlerOfThatObjectOnly) {
    // These hide the fixture's a and b, so the handlers and the target below all refer to the
    // local objects.
    Subscriber a("a", calls);
    Subscriber b("b", calls);
    bus.Subscribe(TolvanEvent::SurveyUpdate, a.FirstHandler());
    bus.Subscribe(TolvanEvent::SurveyUpdate, b.FirstHandler());
    // Applies the first two subscriptions, so that a then has one handler in a list and two in the
    // queue when its target is dropped.
    bus.Post(TolvanEvent::AudioListenerNeedsPositionUpdate);
    bus.Subscribe(TolvanEvent::Login, a.SecondHandler());  // still queued
    bus.Subscribe(TolvanEvent::SurveyUpdate, a.FirstHandler());  // a second, queued

    bus.UnsubscribeTarget(&a);
    bus.Unsubscribe(TolvanEvent::SurveyUpdate, a.FirstHandler());
    bus.Post(TolvanEvent::SurveyUpdate);
    bus.Post(TolvanEvent::Login);

    EXPECT_EQ(calls, std::vector<std::string>{"b.First"});
    EXPECT_TRUE(Errors(log).empty());
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::SurveyUpdate), 1u);
    // A null target matches no handler and logs nothing; b still gets the post that follows.
    bus.UnsubscribeTarget(nullptr);
    bus.Post(TolvanEvent::SurveyUpdate);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.First", "b.First"}));
}

}  // namespace
}  // namespace tolvan
