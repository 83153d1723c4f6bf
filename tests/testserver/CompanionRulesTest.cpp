// The test server's companion rules: the opening lists the equipped companion and spawns it
// on the own farm; names that break the name rules or name a companion not owned are
// refused with a reason; a second claim before the new cooldown is ignored; buying charges.

#include <gtest/gtest.h>

#include <string>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/Companions.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kDog = 70002;
// The player does not own this companion until a test buys it, so it also serves as the one that
// requests must be refused for.
constexpr std::int32_t kCat = 70003;

class CompanionRulesTest : public SessionTest {
protected:
    // The first test relies on the opening's modules still being in sent, so a test that counts
    // later replies has to clear them first.
    CompanionRulesTest() : SessionTest(true) {}
};

TEST_F(CompanionRulesTest, TheOpeningListsAndSpawnsTheEquippedCompanion) {
    ASSERT_EQ(Sent<protocol::CompanionListResponse>().size(), 1u);
    EXPECT_EQ(Sent<protocol::CompanionListResponse>()[0]->equippedCompanion, kDog);
    ASSERT_EQ(Sent<protocol::FarmCompanionSpawnModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FarmCompanionSpawnModule>()[0]->descId, kDog);
}

TEST_F(CompanionRulesTest, RenamesBreakingTheRulesOrOfAnotherCompanionAreRefused) {
    using Reason = protocol::SetNameFailedResponseModule::Reason;
    // The first three cases break one name rule each for the owned dog. The last gives a valid
    // name to a companion not owned, which is answered with NAME_ALREADY_SET.
    const struct {
        std::int32_t descId;
        std::string name;
        Reason reason;
    } cases[] = {{kDog, "R", Reason::TOO_SHORT},
                 {kDog, std::string(17, 'x'), Reason::TOO_LONG},
                 {kDog, "<b>Rex</b>", Reason::UNSUPPORTED_CHARACTERS},
                 {kCat, "Tom", Reason::NAME_ALREADY_SET}};
    for (const auto& c : cases) {
        // On the first pass this also removes the opening's companion list, which would otherwise
        // fail the check that a refusal sends none.
        sent.clear();
        session.Handle(protocol::CompanionRenameRequestModule(c.descId, c.name));
        ASSERT_EQ(Sent<protocol::SetNameFailedResponseModule>().size(), 1u) << c.name;
        EXPECT_EQ(Sent<protocol::SetNameFailedResponseModule>()[0]->reason, c.reason) << c.name;
        EXPECT_TRUE(Sent<protocol::CompanionListResponse>().empty()) << c.name;
    }
    sent.clear();
    // An accepted name is answered with the whole list sent again, not with a reply of its own.
    // The dog is the only companion owned, so it is entry 0.
    session.Handle(protocol::CompanionRenameRequestModule(kDog, "Rex"));
    ASSERT_EQ(Sent<protocol::CompanionListResponse>().size(), 1u);
    EXPECT_EQ(Sent<protocol::CompanionListResponse>()[0]->companions.at(0).name, "Rex");
}

TEST_F(CompanionRulesTest, ASecondClaimBeforeTheCooldownIsIgnored) {
    sent.clear();
    session.Handle(protocol::CompanionClaimRewardRequestModule(kDog));
    // The clock stands still between the two claims, so the cooldown set by the first is still
    // running. The count of one below covers both.
    session.Handle(protocol::CompanionClaimRewardRequestModule(kDog));
    ASSERT_EQ(Sent<protocol::CompanionRewardCooldownResponseModule>().size(), 1u);
    // The cooldown is sent as the point in time when it ends, not as a duration, so it is compared
    // with the session's clock.
    EXPECT_GT(Sent<protocol::CompanionRewardCooldownResponseModule>()[0]->rewardCooldown, session.Now());
    EXPECT_NE(LastLine().find("ignored until the cooldown"), std::string::npos) << LastLine();
    session.Handle(protocol::CompanionClaimRewardRequestModule(kCat));
    EXPECT_NE(LastLine().find("not the player's companion"), std::string::npos) << LastLine();
}

TEST_F(CompanionRulesTest, ABoughtCompanionCanBeEquippedAndReplacesTheOneOnTheFarm) {
    sent.clear();
    // Equipping before buying is refused, and it must not send a companion list either, since the
    // count after the purchase expects exactly one.
    session.Handle(protocol::CompanionEquipRequestModule(kCat));
    EXPECT_TRUE(Sent<protocol::CompanionEquipResponseModule>().empty());
    session.Handle(protocol::CompanionBuyRequestModule(kCat, true));
    ASSERT_EQ(Sent<protocol::CompanionListResponse>().size(), 1u);
    EXPECT_EQ(Sent<protocol::CompanionListResponse>()[0]->companions.size(), 2u);
    EXPECT_EQ(session.Player().Balance(50001), 400);
    // Buying a companion already owned charges nothing, so the balance stays at 400.
    session.Handle(protocol::CompanionBuyRequestModule(kCat, true));
    EXPECT_EQ(session.Player().Balance(50001), 400);
    sent.clear();
    session.Handle(protocol::CompanionEquipRequestModule(kCat));
    ASSERT_EQ(Sent<protocol::CompanionEquipResponseModule>().size(), 1u);
    // Equipping another companion takes one object off the farm and spawns the new one, so the two
    // never stand there together afterwards. The test checks that both modules are sent, not their
    // order.
    ASSERT_EQ(Sent<protocol::ObjectRemoveModule>().size(), 1u);
    ASSERT_EQ(Sent<protocol::FarmCompanionSpawnModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::FarmCompanionSpawnModule>()[0]->descId, kCat);
}

}  // namespace
}  // namespace tolvan::testserver
