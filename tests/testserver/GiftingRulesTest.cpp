// The test server's daily gifts: a gift goes to a friend or the fake friend once a day while
// the gifting record's limit for the player's level leaves gifts; strangers, a second gift,
// a gift back to the fake friend and a gift past the limit are refused, and every answer is
// today's gifts. A claim names a gift the server never laid and changes nothing.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/Gifting.h"

namespace tolvan::testserver {
namespace {

class GiftingRulesTest : public SessionTest {
protected:
    GiftingRulesTest() : SessionTest(false) {}
    void SetUp() override {
        session.Player().Friends = {1002, 1003, 1004};
        sent.clear();
    }
    std::vector<std::int64_t> Gifted() const {
        const auto updates = Sent<protocol::GiftsUpdateResponseModule>();
        if (updates.empty()) return {};
        return std::vector<std::int64_t>(updates.back()->dailyOutgoing.begin(), updates.back()->dailyOutgoing.end());
    }
    int Left() const {
        const auto updates = Sent<protocol::GiftsUpdateResponseModule>();
        return updates.empty() ? -1 : updates.back()->availableGifts;
    }
};

TEST_F(GiftingRulesTest, GiftsGoToFriendsOnceADayUpToTheLevelsLimit) {
    ASSERT_EQ(Gifting::DailyLimit(session), 3) << "the record's limit from level 1 on";
    struct Step {
        std::int64_t to;
        bool back;
        std::vector<std::int64_t> gifted;
        int left;
    };
    const Step steps[] = {
        {1002, false, {1002}, 2},
        {1002, false, {1002}, 2},         // a second gift the same day
        {424242, false, {1002}, 2},       // a stranger
        {-2, true, {1002}, 2},            // no gift back to the fake friend
        {-2, false, {1002, -2}, 1},
        {1003, true, {1002, -2, 1003}, 0},
        {1004, false, {1002, -2, 1003}, 0},  // none left
    };
    for (const Step& step : steps) {
        sent.clear();
        session.Handle(protocol::GiftRequestModule(step.to, step.back));
        EXPECT_EQ(Gifted(), step.gifted) << "gift to " << step.to;
        EXPECT_EQ(Left(), step.left) << "gift to " << step.to;
    }
}

TEST_F(GiftingRulesTest, AClaimForAGiftNotOnTheFarmChangesNothing) {
    session.Handle(protocol::GiftClaimRequestModule(5));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(world.Log().Count("gift claim refused: no gift 5 on the farm"), 1u);
}

}  // namespace
}  // namespace tolvan::testserver
