// The test server's cheats: an account that is not a developer's is refused every cheat with
// an error reply and keeps its state; a developer's account is given goods and energy, and
// a cheat this server does not carry out is answered with a warning, never a silent success.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "protocol/Catalogue.h"
#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

using Level = protocol::ConsoleReplyModule::LogLevel;

constexpr std::int32_t kWood = 20010;
constexpr std::int32_t kCoins = 50001;

// DeveloperAccount is the one option changed here. The rest stay as ManualWorld() sets them, so
// the developer tests run against that same world set-up.
GameWorldOptions Developer() {
    GameWorldOptions options = ManualWorld();
    options.DeveloperAccount = true;
    return options;
}

class PlayerCheatRulesTest : public SessionTest {
protected:
    PlayerCheatRulesTest() : SessionTest(false) {}
};

class DeveloperCheatRulesTest : public SessionTest {
protected:
    DeveloperCheatRulesTest() : SessionTest(false, Developer()) {}

    // Gives the newest console reply among the modules sent since the last sent.clear(), or null
    // when there is none. Clear before a request if the reply must belong to it, and assert it is
    // not null before reading its level.
    const protocol::ConsoleReplyModule* Reply() const {
        const auto replies = Sent<protocol::ConsoleReplyModule>();
        return replies.empty() ? nullptr : replies.back();
    }
};

TEST_F(PlayerCheatRulesTest, EveryCheatOfTheFamilyIsRefusedWithAnErrorAndChangesNothing) {
    // Both values are read before the first cheat, so the comparison at the end covers the whole
    // loop as well as the give that follows it.
    const std::int64_t coins = session.Player().Balance(kCoins);
    const int energy = session.Player().Energy.current;
    int cheats = 0;
    for (const protocol::ClassInfo* info : protocol::allClasses()) {
        // isA also holds for the class itself, so the base request passes this filter along with
        // the classes derived from it.
        if (!info->isA(protocol::CheatRequestModule::kInfo)) continue;
        ++cheats;
        sent.clear();
        // A request made from its class info has default field values, so the refusal has to
        // depend on the account and not on what the request asks for.
        const std::unique_ptr<protocol::IModule> request = info->create();
        session.Handle(*request);
        const auto replies = Sent<protocol::ConsoleReplyModule>();
        ASSERT_EQ(replies.size(), 1u) << info->name;
        EXPECT_EQ(replies[0]->level, Level::ERROR) << info->name;
        EXPECT_EQ(sent.size(), 1u) << info->name << ": a refusal sends nothing else";
        EXPECT_NE(LastLine().find("cheat refused"), std::string::npos) << info->name;
    }
    // Without this count the loop could match no class at all and still pass. It also fails when a
    // cheat request is added or removed, which forces a look at its rule.
    EXPECT_EQ(cheats, 23) << "the base and its 22 requests each have a rule";
    // The requests above carried no chosen values. This one names a real currency and an amount,
    // so a give that slipped through would show as 1000 more coins.
    session.Handle(protocol::CheatGiveRequestModule(kCoins, 1000));
    EXPECT_EQ(session.Player().Balance(kCoins), coins);
    EXPECT_EQ(session.Player().Energy.current, energy);
}

TEST_F(DeveloperCheatRulesTest, GivingAddsToTheWalletOrTheStorageAndTellsTheClient) {
    const std::int64_t coins = session.Player().Balance(kCoins);
    session.Handle(protocol::CheatGiveRequestModule(kCoins, 250));
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 250);
    ASSERT_EQ(Sent<protocol::CurrencyUpdateResponseModule>().size(), 1u);
    // The update carries the new total, not the 250 that were added.
    EXPECT_EQ(Sent<protocol::CurrencyUpdateResponseModule>()[0]->currency->amount, coins + 250);
    ASSERT_NE(Reply(), nullptr);
    EXPECT_EQ(Reply()->level, Level::INFO);

    // Drops what the coin give sent, so the count below belongs to the wood alone.
    sent.clear();
    const std::int32_t wood = session.Player().Storage[kWood];
    session.Handle(protocol::CheatGiveRequestModule(kWood, 3));
    EXPECT_EQ(session.Player().Storage[kWood], wood + 3);
    EXPECT_EQ(Sent<protocol::StorageResponseModule>().size(), 1u);
}

TEST_F(DeveloperCheatRulesTest, BadValuesAndUncarriedCheatsAreAnsweredWithAWarning) {
    struct Case {
        const char* what;
        std::unique_ptr<protocol::IModule> request;
    };
    // A Case owns its request through a unique_ptr and cannot be copied, so the cases are pushed
    // one by one; an initializer list would have to copy them.
    std::vector<Case> cases;
    // Each give has one fault only: here a known good with amount 0, next a valid amount of 1 with
    // an unknown id. The warning can then have no other cause.
    cases.push_back({"no amount", std::make_unique<protocol::CheatGiveRequestModule>(kWood, 0)});
    cases.push_back({"an unknown desc", std::make_unique<protocol::CheatGiveRequestModule>(987654321, 1)});
    cases.push_back({"negative energy", std::make_unique<protocol::CheatEnergyRequestModule>(-5)});
    cases.push_back({"a reset", std::make_unique<protocol::CheatResetRequestModule>(
                                    protocol::CheatResetRequestModule::ResetTarget::WALLET)});
    cases.push_back({"the bare base", std::make_unique<protocol::CheatRequestModule>()});
    const std::int64_t coins = session.Player().Balance(kCoins);
    for (const Case& c : cases) {
        sent.clear();
        session.Handle(*c.request);
        ASSERT_NE(Reply(), nullptr) << c.what;
        EXPECT_EQ(Reply()->level, Level::WARN) << c.what;
        // The warning is the only module sent, so no storage, currency or energy update goes out
        // beside it.
        EXPECT_EQ(sent.size(), 1u) << c.what;
    }
    EXPECT_EQ(session.Player().Balance(kCoins), coins);
}

TEST_F(DeveloperCheatRulesTest, EnergyIsSetAndResent) {
    // The value replaces the current energy and is not added to it: a request for 7 leaves exactly
    // 7.
    session.Handle(protocol::CheatEnergyRequestModule(7));
    EXPECT_EQ(session.Player().Energy.current, 7);
    ASSERT_EQ(Sent<protocol::EnergyInitResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::EnergyInitResponseModule>()[0]->currentEnergy, 7);
}

}  // namespace
}  // namespace tolvan::testserver
