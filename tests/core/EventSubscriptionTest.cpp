#include "core/events/EventSubscription.h"

#include <gtest/gtest.h>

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
