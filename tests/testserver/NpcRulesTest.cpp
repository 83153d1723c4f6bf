// The test server's NPC rules: the own farm's opening spawns the miller owned, with its first
// gift due 20 s later, and the wanderer unowned; a gift claim is refused for an NPC that is
// not the player's, ignored while it is not due (a repeat included), and otherwise answered
// with the next due time and paid once.

#include <gtest/gtest.h>

#include <string>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kMiller = 240001;
constexpr std::int32_t kWanderer = 240002;
constexpr std::int64_t kFirstGiftMs = 20'000;
constexpr std::int64_t kCooldownMs = 3'600'000;

class NpcRulesTest : public SessionTest {
protected:
    NpcRulesTest() : SessionTest(true) {}

    const protocol::NpcSpawnModule* Spawn(std::int32_t descId) const {
        for (const protocol::NpcSpawnModule* spawn : Sent<protocol::NpcSpawnModule>())
            if (spawn->descId == descId) return spawn;
        return nullptr;
    }
    std::int64_t Coins() { return session.Player().Balance(50001); }
};

TEST_F(NpcRulesTest, TheOpeningSpawnsTheOwnedMillerWithItsFirstGiftDueAndTheWandererUnowned) {
    const protocol::NpcSpawnModule* miller = Spawn(kMiller);
    const protocol::NpcSpawnModule* wanderer = Spawn(kWanderer);
    ASSERT_NE(miller, nullptr);
    ASSERT_NE(wanderer, nullptr);
    EXPECT_TRUE(miller->owned);
    EXPECT_EQ(miller->rewardCooldown, kSessionClockStart + kFirstGiftMs);
    EXPECT_FALSE(wanderer->owned);
    EXPECT_NE(miller->objId, wanderer->objId);
}

TEST_F(NpcRulesTest, ClaimsAreRefusedIgnoredOrGivenOnceByOwnerAndDueTime) {
    const std::int64_t coins = Coins();
    const std::int32_t millerObjId = Spawn(kMiller)->objId;
    const struct {
        const char* what;
        std::int32_t descId;
        std::int64_t advanceMs;
        bool answered;
        const char* logged;
    } cases[] = {
        {"an NPC that is nobody's", kWanderer, 0, false, "not the player's NPC"},
        {"an unknown NPC", 249999, 0, false, "not the player's NPC"},
        {"the miller before its gift is due", kMiller, kFirstGiftMs - 1, false, "ignored until it is due"},
        {"the miller once due", kMiller, 1, true, "given"},
        {"the miller again at once", kMiller, 0, false, "ignored until it is due"},
    };
    int answers = 0;
    for (const auto& c : cases) {
        sent.clear();
        world.Clock().Advance(c.advanceMs);
        session.Handle(protocol::NpcClaimRewardRequestModule(c.descId));
        const auto cooldowns = Sent<protocol::NpcRewardCooldownResponseModule>();
        EXPECT_EQ(cooldowns.size(), c.answered ? 1u : 0u) << c.what;
        if (c.answered && !cooldowns.empty()) {
            ++answers;
            EXPECT_EQ(cooldowns[0]->objId, millerObjId) << c.what;
            EXPECT_EQ(cooldowns[0]->rewardCooldown, session.Now() + kCooldownMs) << c.what;
        }
        EXPECT_NE(LastLine().find(c.logged), std::string::npos) << c.what << ": " << LastLine();
    }
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Coins(), coins + 15);
}

}  // namespace
}  // namespace tolvan::testserver
