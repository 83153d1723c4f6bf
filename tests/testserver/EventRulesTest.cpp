// The server's timed event: it starts on the session's clock, and sells the premium pass of
// its run for the record's gem price once, refusing a second buy, an unaffordable one and one
// of an event that does not run, each with the event's state sent again.

#include <gtest/gtest.h>

#include "testserver/SessionTest.h"
#include "testserver/game/TimedEvents.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kPassPrice = 5;

class EventRulesTest : public SessionTest {
protected:
    EventRulesTest() : SessionTest(false) {}
    void StartEvent() {
        world.Clock().Advance(TimedEvents::StartMs);
        session.Update();
    }
    void Buy(std::int32_t uniqueId = TimedEvents::UniqueId) {
        sent.clear();
        session.Handle(protocol::EventBuyPremiumPassRequestModule(uniqueId));
    }
    std::vector<bool> PassStates() const {
        std::vector<bool> states;
        for (const auto* state : Sent<protocol::EventResponseModule>()) states.push_back(state->isPremium);
        return states;
    }
};

TEST_F(EventRulesTest, TheEventIsListedAndStartedOnTheSessionsClock) {
    session.Update();
    EXPECT_TRUE(Sent<protocol::EventListResponseModule>().empty());
    StartEvent();
    const auto lists = Sent<protocol::EventListResponseModule>();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->events.size(), 1u);
    EXPECT_EQ(lists[0]->events[0].uniqueId, TimedEvents::UniqueId);
    ASSERT_EQ(Sent<protocol::EventStartedResponseModule>().size(), 1u);
}

// Bought once per run: the second request, an unaffordable one and one for no running event
// take nothing.
TEST_F(EventRulesTest, ThePassIsSoldOncePerRunForItsGemPrice) {
    StartEvent();
    struct Case {
        std::int64_t gems;
        std::int32_t uniqueId;
        std::int64_t gemsAfter;
        std::vector<bool> states;
    };
    const Case cases[] = {
        {kPassPrice - 1, TimedEvents::UniqueId, kPassPrice - 1, {false}},  // too dear
        {20, 999, 20, {}},                                                 // no such run
        {20, TimedEvents::UniqueId, 20 - kPassPrice, {true}},              // bought
        {20, TimedEvents::UniqueId, 20, {true}},                           // bought already
    };
    for (const Case& c : cases) {
        session.Player().Wallet[kGems] = c.gems;
        Buy(c.uniqueId);
        EXPECT_EQ(session.Player().Balance(kGems), c.gemsAfter) << c.gems << " gems, run " << c.uniqueId;
        EXPECT_EQ(PassStates(), c.states) << c.gems << " gems, run " << c.uniqueId;
    }
}

}  // namespace
}  // namespace tolvan::testserver
