// The server's judgement of reward claims: a login day is claimed once, an achievement only
// at its target and once; what is granted reaches the wallet and the client as a reward
// list with the new balance, and a refusal resends what the client should show.

#include <gtest/gtest.h>

#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

// Also sent as a claim in the achievement test, where a valid currency id must be refused because
// it is no achievement.
constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kFirstHarvest = 470001;  // target 5, 30 coins
constexpr std::int32_t kSecondHarvest = 470002;  // target 25

// The base fixture drops the messages of the session's start, so each test finds `sent` empty and
// its counts cover its own requests alone.
class RewardRulesTest : public SessionTest {
protected:
    RewardRulesTest() : SessionTest(false) {}
    // Flattens every reward list still in `sent` into strings such as "50 of 50001", in the order
    // sent. Earlier grants stay in the result until `sent` is cleared, and no list at all gives an
    // empty vector.
    std::vector<std::string> Granted() const {
        std::vector<std::string> rewards;
        for (const auto* list : Sent<protocol::RewardListResponseModule>())
            for (const auto& reward : list->data)
                rewards.push_back(std::to_string(reward.amount) + " of " + std::to_string(reward.descId));
        return rewards;
    }
};

TEST_F(RewardRulesTest, ALoginDayIsClaimedOnceAndItsRewardReachesTheWallet) {
    const std::int64_t before = session.Player().Balance(kCoins);
    session.Handle(protocol::DailyLoginRewardClaimRequestModule());
    EXPECT_EQ(Granted(), std::vector<std::string>{"50 of 50001"}) << "day 1 of the calendar";
    ASSERT_EQ(Sent<protocol::CurrencyUpdateResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::CurrencyUpdateResponseModule>()[0]->currency->amount, before + 50);
    EXPECT_EQ(LastLine(), "daily login day 1 claimed: 50 of 50001");

    sent.clear();
    session.Handle(protocol::DailyLoginRewardClaimRequestModule());
    // A refused login claim is silent, unlike a refused achievement, which still resends the
    // achievement list.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(LastLine(), "daily login refused: day 1 is already claimed");
    EXPECT_EQ(session.Player().Balance(kCoins), before + 50);
}

TEST_F(RewardRulesTest, AnAchievementIsGrantedAtItsTargetOnceAndRefusedOtherwise) {
    // The first counter sits exactly on its target of 5, which is enough to claim; the second is
    // 18 short of 25.
    session.Player().AchievementCounters = {{kFirstHarvest, 5}, {kSecondHarvest, 7}};
    struct Case {
        std::int32_t descId;
        const char* line;
        std::vector<std::string> granted;
        // Whether kFirstHarvest is in the completed list after the request, whichever achievement
        // the case claims.
        bool completed;
    };
    // The order matters, since all cases share one session: the second collects kFirstHarvest,
    // which is why the third is refused and the completed list still holds it in the fourth.
    const Case cases[] = {
        {kSecondHarvest, "achievement 470002 refused: the counter is 7 of 25", {}, false},
        {kFirstHarvest, "achievement 470001 claimed: 30 of 50001", {"30 of 50001"}, true},
        {kFirstHarvest, "achievement 470001 refused: it was collected before", {}, true},
        {50001, "achievement 50001 refused: there is no such achievement", {}, true},
    };
    for (const Case& c : cases) {
        sent.clear();
        session.Handle(protocol::AchievementClaimRequestModule(c.descId));
        EXPECT_EQ(LastLine(), c.line);
        EXPECT_EQ(Granted(), c.granted) << c.line;
        const auto lists = Sent<protocol::AchievementListResponseModule>();
        ASSERT_EQ(lists.size(), 1u) << "the client's view is set right either way: " << c.line;
        const auto& completed = lists[0]->completedAchievements;
        EXPECT_EQ(std::find(completed.begin(), completed.end(), kFirstHarvest) != completed.end(), c.completed)
            << c.line;
    }
}

}  // namespace
}  // namespace tolvan::testserver
