#include "core/events/EventSubscription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventBus.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;

struct Listener {
    void OnMenu(const std::string& menu) { menus.push_back(menu); }
    std::vector<std::string> menus;
};

class EventSubscriptionTest : public ::testing::Test {
protected:
    void Press(const char* menu) { bus.Post<TolvanEvent::MenuButtonPressed>(std::string(menu)); }

    testing::LogCapture log;
    EventBus bus;
    Listener listener;
};

TEST_F(EventSubscriptionTest, ListensUntilItEndsAndNotAfter) {
    {
        const EventSubscription subscription =
            EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(bus, &listener, &Listener::OnMenu);
        EXPECT_TRUE(subscription.IsSubscribed());
        Press("FriendList");
    }
    Press("NewsPopup");
    EXPECT_EQ(listener.menus, std::vector<std::string>{"FriendList"});
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::MenuButtonPressed), 0u);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

// A callable cannot be built anew to unsubscribe; the subscription keeps the one it made.
TEST_F(EventSubscriptionTest, CallableIsUnsubscribedByResetAndMovedOnlyOnce) {
    std::vector<std::string> seen;
    EventSubscription subscription = EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(
        bus, [&seen](const std::string& menu) { seen.push_back(menu); });
    EventSubscription moved = std::move(subscription);
    EXPECT_FALSE(subscription.IsSubscribed());
    Press("FriendList");
    subscription.Reset();  // moved from: nothing to do
    moved.Reset();
    EXPECT_FALSE(moved.IsSubscribed());
    Press("NewsPopup");
    EXPECT_EQ(seen, std::vector<std::string>{"FriendList"});
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(EventSubscriptionTest, AssigningAnotherSubscriptionEndsTheFirst) {
    Listener other;
    EventSubscription subscription =
        EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(bus, &listener, &Listener::OnMenu);
    Press("FriendList");
    subscription = EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(bus, &other, &Listener::OnMenu);
    Press("NewsPopup");
    EXPECT_EQ(listener.menus, std::vector<std::string>{"FriendList"});
    EXPECT_EQ(other.menus, std::vector<std::string>{"NewsPopup"});
}

// The untyped form, for an event known by number and a handler of the payload as it comes.
TEST_F(EventSubscriptionTest, AnUntypedHandlerIsUnsubscribedWithItsObject) {
    std::vector<std::string> seen;
    {
        const EventSubscription subscription =
            EventSubscription::Subscribe(bus, TolvanEvent::MenuButtonPressed, EventHandler([&](const EventPayload& p) {
                                             if (const auto* menu = p.As<std::string>()) seen.push_back(*menu);
                                         }));
        EXPECT_TRUE(subscription.IsSubscribed());
        Press("FriendList");
    }
    Press("NewsPopup");
    EXPECT_EQ(seen, std::vector<std::string>{"FriendList"});
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

}  // namespace
}  // namespace tolvan

namespace tolvan {
namespace {

// A subscription leaves by its own registration, with the bus's rules: skipped for the
// rest of a running delivery and gone at the next outermost post; never called when it
// ends before that post; an equal handler subscribed beside it stays.
TEST_F(EventSubscriptionTest, ItsOwnRegistrationLeavesByTheBussRules) {
    std::vector<std::string> order;
    EventSubscription second;
    EventSubscription first = EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(
        bus, [&](const std::string& menu) {
            order.push_back("first " + menu);
            second.Reset();
        });
    second = EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(
        bus, [&](const std::string& menu) { order.push_back("second " + menu); });
    Press("A");
    EXPECT_EQ(order, std::vector<std::string>{"first A"});
    const auto skipped = log.Messages(LogType::Log);
    EXPECT_EQ(std::count(skipped.begin(), skipped.end(), "Skipping handler execution due to being scheduled for removal"), 1);
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::MenuButtonPressed), 2u) << "marked until the next post";
    Press("B");
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::MenuButtonPressed), 1u);

    // Ended while still queued: nothing is left behind and nothing is called.
    EventSubscription queued = EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(
        bus, [&](const std::string& menu) { order.push_back("queued " + menu); });
    EXPECT_EQ(bus.GetPendingAddCount(), 1u);
    queued.Reset();
    EXPECT_EQ(bus.GetPendingAddCount(), 0u);
    Press("C");
    EXPECT_EQ(order, (std::vector<std::string>{"first A", "first B", "first C"}));

    // The same member handler twice: ending one subscription leaves the other.
    EventSubscription one = EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(bus, &listener, &Listener::OnMenu);
    EventSubscription two = EventSubscription::Listen<TolvanEvent::MenuButtonPressed>(bus, &listener, &Listener::OnMenu);
    Press("D");
    one.Reset();
    Press("E");
    EXPECT_EQ(listener.menus, (std::vector<std::string>{"D", "D", "E"}));

    // Already taken off with its whole object: ending it too is quiet.
    bus.UnsubscribeTarget(&listener);
    two.Reset();
    Press("F");
    EXPECT_EQ(listener.menus, (std::vector<std::string>{"D", "D", "E"}));
    EXPECT_TRUE(log.Messages(LogType::Error).empty()) << log.Output();
}

// Unlisten names a member listener by its object and method alone.
TEST_F(EventSubscriptionTest, UnlistenFindsTheMemberListenerItNames) {
    bus.Listen<TolvanEvent::MenuButtonPressed>(&listener, &Listener::OnMenu);
    Press("A");
    bus.Unlisten<TolvanEvent::MenuButtonPressed>(&listener, &Listener::OnMenu);
    Press("B");
    EXPECT_EQ(listener.menus, std::vector<std::string>{"A"});
    EXPECT_EQ(bus.GetSubscriberCount(TolvanEvent::MenuButtonPressed), 0u);
    Listener other;
    bus.Listen<TolvanEvent::MenuButtonPressed>(&listener, &Listener::OnMenu);
    Press("C");
    bus.Unlisten<TolvanEvent::MenuButtonPressed>(&other, &Listener::OnMenu);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << "another object's listener is not this one";
    Press("D");
    EXPECT_EQ(listener.menus, (std::vector<std::string>{"A", "C", "D"}));
    bus.Unlisten<TolvanEvent::MenuButtonPressed>(&listener, &Listener::OnMenu);
}

}  // namespace
}  // namespace tolvan
