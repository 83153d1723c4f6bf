// The test server's upgrade rules: a building's next tier paid one resource at a time and
// raised by the last payment, what the player lacks settled in gems, refusals that leave
// the state as it was and tell the client so; a tool raised one level with the whole list
// sent again; the farmer putting its tool away.

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/game/GameSession.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

// The scenario's silo (third building), at tier 1; its tier 2 costs 200 coins and 2 gems.
constexpr std::int32_t kSilo = 3200003;
// A building without upgrades, used to show that a payment for it is refused.
constexpr std::int32_t kBarn = 3200001;
constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kAxe1 = 40002;
// The level after kAxe1 and also the axe's last one, so a further upgrade is refused.
constexpr std::int32_t kAxe2 = 40003;

// The tests count on the default scenario's opening wallet of 500 coins and 25 gems; a change
// there shifts the balances expected below.
class UpgradeRulesTest : public SessionTest {
protected:
    UpgradeRulesTest() : SessionTest(false) {}

    // Gives the newest upgrade answer, or null if there is none. The module belongs to `sent`, so
    // the pointer must not be used after `sent` is cleared.
    const protocol::BuildingUpgradeResponseModule* LastUpgrade() const {
        const auto answers = Sent<protocol::BuildingUpgradeResponseModule>();
        return answers.empty() ? nullptr : answers.back();
    }
};

// Keeps the opening messages, because the tool list and the farmer's spawn under test are sent
// while the session starts.
class OpeningToolsTest : public SessionTest {
protected:
    OpeningToolsTest() : SessionTest(true) {}
};

TEST_F(OpeningToolsTest, TheOpeningNamesTheOwnedToolsWithTheirKindsAndTheToolInHand) {
    ASSERT_EQ(Sent<protocol::ToolListReponseModule>().size(), 1u);
    const auto& tools = Sent<protocol::ToolListReponseModule>()[0]->tools;
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].descId, 40001);
    EXPECT_EQ(tools[0].type, protocol::ToolEntryReponseModule::Type::HANDS);
    EXPECT_EQ(tools[1].descId, kAxe1);
    EXPECT_EQ(tools[1].type, protocol::ToolEntryReponseModule::Type::AXE);
    ASSERT_EQ(Sent<protocol::FarmerSpawnModule>().size(), 1u);
    // The farmer starts with the entry of type HANDS active, although it owns an axe as well.
    EXPECT_EQ(Sent<protocol::FarmerSpawnModule>()[0]->activeToolDescId, 40001);
}

TEST_F(UpgradeRulesTest, EachPaymentIsAnsweredAndTheLastOneRaisesTheTierThatTheNextLoadShows) {
    session.Handle(protocol::BuildingPayUpgradeRequestModule(kSilo, kCoins));
    ASSERT_NE(LastUpgrade(), nullptr);
    // The gems are still open after the coins, so the tier stays at 1 and the answer lists what
    // has been paid so far.
    EXPECT_EQ(LastUpgrade()->upgradeTier, 1);
    EXPECT_EQ(LastUpgrade()->upgradeResourcesPaid, std::vector<std::int32_t>{kCoins});
    EXPECT_EQ(session.Player().Balance(kCoins), 300);

    session.Handle(protocol::BuildingPayUpgradeRequestModule(kSilo, kGems));
    EXPECT_EQ(LastUpgrade()->upgradeTier, 2);
    // Raising the tier empties the list of paid resources, so the payments for one tier do not
    // count towards the next.
    EXPECT_TRUE(LastUpgrade()->upgradeResourcesPaid.empty());
    EXPECT_EQ(session.Player().Balance(kGems), 23);

    sent.clear();
    // `sent` was cleared just before, so the spawns below come from this load and must show the
    // tier held by the session.
    session.LoadScene(60001, session.Player().PlayerId);
    // The silo and the house are the farm's upgradable buildings; the silo shows its new tier.
    const auto spawns = Sent<protocol::UpgradableBuildingSpawnModule>();
    ASSERT_EQ(spawns.size(), 2u);
    const auto silo = std::find_if(spawns.begin(), spawns.end(), [](const auto* spawn) { return spawn->objId == kSilo; });
    // The search may end without a match, so this has to stop the test before the iterator is
    // read.
    ASSERT_NE(silo, spawns.end());
    EXPECT_EQ((*silo)->upgradeTier, 2);
}

TEST_F(UpgradeRulesTest, AMissingAmountIsSettledInGemsAtItsReplacementCost) {
    // The shortfall costs 50 * 0.01 = 0.5 gems, which is rounded up to 1: all 150 coins go and the
    // gems fall from 25 to 24.
    session.Player().Wallet[kCoins] = 150;  // 50 coins short, 0.01 gems each
    session.Handle(protocol::BuildingPayUpgradeRequestModule(kSilo, kCoins));
    EXPECT_EQ(LastUpgrade()->upgradeResourcesPaid, std::vector<std::int32_t>{kCoins});
    EXPECT_EQ(session.Player().Balance(kCoins), 0);
    EXPECT_EQ(session.Player().Balance(kGems), 24);
}

struct RefusedPayment {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* name;
    std::int32_t objId;
    std::int32_t descId;
    std::int64_t gems;
    // A part of the expected log line, not the whole of it.
    const char* why;
};

// Adds the parameter to the upgrade fixture. Every case gets a fixture of its own, so no payment
// carries over from one case to another.
class RefusedPaymentTest : public UpgradeRulesTest, public ::testing::WithParamInterface<RefusedPayment> {};

TEST_P(RefusedPaymentTest, IsLoggedChargesNothingAndTellsTheStateAsItStands) {
    const RefusedPayment& c = GetParam();
    // 100 coins are half of the silo's price, and the missing 100 would cost 1 gem. With 25 gems a
    // case could pay, so it is refused for the reason it names; only the case with 0 gems fails
    // for lack of money.
    session.Player().Wallet[kCoins] = 100;
    session.Player().Wallet[kGems] = c.gems;
    session.Handle(protocol::BuildingPayUpgradeRequestModule(c.objId, c.descId));
    EXPECT_NE(LastLine().find(c.why), std::string::npos) << LastLine();
    EXPECT_EQ(session.Player().Balance(kCoins), 100);
    EXPECT_EQ(session.Player().Balance(kGems), c.gems);
    EXPECT_TRUE(Sent<protocol::CurrencyUpdateResponseModule>().empty());
    // Only the silo has an upgrade state to send back. For the barn and the unknown object the log
    // line and the untouched wallet are all that is checked.
    if (c.objId == kSilo) {
        ASSERT_NE(LastUpgrade(), nullptr);
        EXPECT_EQ(LastUpgrade()->upgradeTier, 1);
        EXPECT_TRUE(LastUpgrade()->upgradeResourcesPaid.empty());
    }
}

// The last argument names each test after its case, so a failure shows the kind of refusal and not
// just an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPaymentTest,
    ::testing::Values(RefusedPayment{"TooFewGemsForTheMissingCoins", kSilo, kCoins, 0, "not even with gems"},
                      RefusedPayment{"NotPartOfTheCost", kSilo, 20001, 25, "not part of the next tier's cost"},
                      RefusedPayment{"NotAnUpgradableBuilding", kBarn, kCoins, 25, "no upgradable building"},
                      RefusedPayment{"NoSuchObject", 4242, kCoins, 25, "no upgradable building"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeRulesTest, AResourcePaidTwiceIsRefusedTheSecondTime) {
    session.Handle(protocol::BuildingPayUpgradeRequestModule(kSilo, kCoins));
    // The gems are still unpaid, so the silo is at tier 1 and its coins count as paid. The balance
    // below shows a single charge of 200.
    session.Handle(protocol::BuildingPayUpgradeRequestModule(kSilo, kCoins));
    EXPECT_NE(LastLine().find("paid already"), std::string::npos) << LastLine();
    EXPECT_EQ(session.Player().Balance(kCoins), 300);
}

TEST_F(UpgradeRulesTest, AToolUpgradeReplacesTheToolSendsTheWholeListAndRefusesAtTheLastLevel) {
    session.Handle(protocol::ToolUpgradeRequestModule(kAxe1));
    EXPECT_EQ(session.Player().Balance(kCoins), 350);
    ASSERT_EQ(Sent<protocol::ToolListReponseModule>().size(), 1u);
    const auto& tools = Sent<protocol::ToolListReponseModule>()[0]->tools;
    ASSERT_EQ(tools.size(), 2u);
    // The new level takes the old one's place in the list, behind the hands, and does not become a
    // third entry.
    EXPECT_EQ(tools[1].descId, kAxe2);
    ASSERT_EQ(Sent<protocol::ToolUpgradeResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::ToolUpgradeResponseModule>()[0]->descId, kAxe2);

    sent.clear();
    session.Handle(protocol::ToolUpgradeRequestModule(kAxe2));
    EXPECT_NE(LastLine().find("last level"), std::string::npos) << LastLine();
    // The upgrade replaced kAxe1, so the player no longer has it to upgrade.
    session.Handle(protocol::ToolUpgradeRequestModule(kAxe1));
    EXPECT_NE(LastLine().find("does not own"), std::string::npos) << LastLine();
    // Covers both refusals above: a refused tool upgrade is logged but sends the client nothing.
    EXPECT_TRUE(sent.empty());
}

TEST_F(UpgradeRulesTest, TheFarmerMayPutItsToolAwayButNotTakeOneItDoesNotOwn) {
    // 40001 is the entry of type HANDS, so switching to it is how the farmer puts a tool away.
    session.Handle(protocol::ToolSwitchRequestModule(40001));
    ASSERT_EQ(Sent<protocol::ToolSwitchReponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::ToolSwitchReponseModule>()[0]->descId, 40001);
    session.Handle(protocol::ToolSwitchRequestModule(40031));
    // `sent` still holds the first answer, so a count of one means that the refused switch added
    // none.
    EXPECT_EQ(Sent<protocol::ToolSwitchReponseModule>().size(), 1u);
    EXPECT_NE(LastLine().find("no such tool"), std::string::npos) << LastLine();
}

}  // namespace
}  // namespace tolvan::testserver
