/*
 * Checks LocalEvent by letting handlers record their runs in a list or a counter, posting, and
 * comparing the record with the expected one. The expected lists fix the order of calls as well as
 * their number. The later tests change the event from inside a running handler, by posting again,
 * swapping handlers, throwing or destroying it, and so fix what a post in progress still does.
 */
#include "core/events/LocalEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tolvan {
namespace {

struct Listener {
    explicit Listener(std::vector<std::string>& calls) : calls(calls) {}
    void OnPlain() { calls.push_back("plain"); }
    void OnValue(int value) { calls.push_back("value " + std::to_string(value)); }
    void OnPair(int value, std::string text) { calls.push_back("pair " + std::to_string(value) + " " + text); }
    // A reference, so the vector must outlive the listener; the tests declare the vector first.
    std::vector<std::string>& calls;
};

using Calls = std::vector<std::string>;

TEST(LocalEventTest, AllThreeFormsCallTheirHandlersInOrderWithThePayload) {
    Calls calls;
    Listener listener(calls);
    LocalEvent<> plain;
    LocalEvent<int> single;
    LocalEvent<int, std::string> pair;
    plain.Subscribe({&listener, &Listener::OnPlain});
    single.Subscribe({&listener, &Listener::OnValue});
    single.Subscribe([&](int v) { calls.push_back("lambda " + std::to_string(v)); });
    pair.Subscribe({&listener, &Listener::OnPair});
    plain.Post();
    single.Post(4);
    pair.Post(5, "five");
    EXPECT_EQ(calls, (Calls{"plain", "value 4", "lambda 4", "pair 5 five"}));
}

// Entries are value, between, value. Dropping the last one gives "value 1", "between"; dropping
// the first would give the reverse order, and dropping both just "between".
TEST(LocalEventTest, UnsubscribeRemovesOnlyTheLastEqualEntry) {
    Calls calls;
    Listener listener(calls);
    LocalEvent<int> event;
    event.Subscribe({&listener, &Listener::OnValue});
    event.Subscribe([&](int) { calls.push_back("between"); });
    event.Subscribe({&listener, &Listener::OnValue});
    event.Unsubscribe({&listener, &Listener::OnValue});
    event.Post(1);
    EXPECT_EQ(calls, (Calls{"value 1", "between"}));

    calls.clear();
    event.Unsubscribe({&listener, &Listener::OnValue});
    event.Unsubscribe({&listener, &Listener::OnValue});  // none left: nothing happens
    event.Post(2);
    EXPECT_EQ(calls, Calls{"between"});
}

TEST(LocalEventTest, SubscribeOnceRunsOnceAndIsNotRemovedByUnsubscribingTheHandler) {
    Calls calls;
    Listener listener(calls);
    LocalEvent<int> event;
    event.SubscribeOnce({&listener, &Listener::OnValue});
    event.Unsubscribe({&listener, &Listener::OnValue});  // the wrapper is a handler of its own
    event.Post(1);
    event.Post(2);
    EXPECT_EQ(calls, Calls{"value 1"});
    EXPECT_EQ(event.GetHandlerCount(), 0u);
}

// The wrapper has to leave the event before it runs its handler. Were it removed afterwards, the
// inner Post would find it again and recurse without end.
TEST(LocalEventTest, SubscribeOnceHandlerThatPostsAgainIsNotCalledASecondTime) {
    int calls = 0;
    LocalEvent<> event;
    event.SubscribeOnce([&] {
        ++calls;
        event.Post();
    });
    event.Post();
    EXPECT_EQ(calls, 1);
}

TEST(LocalEventTest, ChangesDuringAPostApplyToLaterPostsOnly) {
    Calls calls;
    LocalEvent<> event;
    // Both delegates are named so that the same one can be passed to Subscribe and Unsubscribe,
    // which finds its entry by equality.
    Delegate<> second([&] { calls.push_back("second"); });
    Delegate<> added([&] { calls.push_back("added"); });
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe(added);
    });
    event.Subscribe(second);
    event.Post();
    EXPECT_EQ(calls, (Calls{"first", "second"}));  // removed but still in the taken list

    calls.clear();
    // The first handler subscribes another "added" during this post too, yet one call is recorded,
    // as the post runs over the list taken at its start.
    event.Post();
    EXPECT_EQ(calls, (Calls{"first", "added"}));
}

TEST(LocalEventTest, PostWithoutHandlersDoesNothing) {
    LocalEvent<int, int> never;
    never.Post(1, 2);
    int calls = 0;
    LocalEvent<int, int> cleared;
    cleared.Subscribe([&](int, int) { ++calls; });
    // RemoveAllHandlers has to drop one-time wrappers as well as plain entries.
    cleared.SubscribeOnce([&](int, int) { ++calls; });
    cleared.RemoveAllHandlers();
    cleared.Post(1, 2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(cleared.HasHandlers());
}

TEST(LocalEventTest, HandlerThatThrowsStopsThePost) {
    Calls calls;
    LocalEvent<> event;
    event.Subscribe([&] { throw std::runtime_error("boom"); });
    event.Subscribe([&] { calls.push_back("after"); });
    EXPECT_THROW(event.Post(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    // A throw unsubscribes nothing, so both handlers stay for the next post.
    EXPECT_EQ(event.GetHandlerCount(), 2u);
}

// The first handler destroys the event while Post is still running on it. The second handler still
// runs, so Post must not depend on the event's members once handlers have started. After Post
// returns, raw points to a destroyed object and may not be used.
TEST(LocalEventTest, OwnerDestroyedByItsOwnHandlerFinishesThePostSafely) {
    Calls calls;
    auto event = std::make_unique<LocalEvent<>>();
    event->SubscribeOnce([&] {
        calls.push_back("closing");
        event.reset();
    });
    event->Subscribe([&] { calls.push_back("after"); });
    LocalEvent<>* raw = event.get();
    raw->Post();
    EXPECT_EQ(calls, (Calls{"closing", "after"}));
}

}  // namespace
}  // namespace tolvan
