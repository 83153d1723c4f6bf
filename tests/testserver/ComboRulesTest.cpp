// The test server's cooking-station rules: the opening lists the stations; a try cooks the
// dish its ingredients make (a new one is a discovery), settles missing ingredients in gems
// and uses an attempt; refusals name their reason and send the station's state back; the
// dish is collected once cooked, with its rewards; both cool-downs are skipped for gems.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/GameSession.h"

namespace tolvan::testserver {
namespace {

// The shipped station: 3 slots, at least 2 ingredients, 3 attempts, 60 s of cooking, 300 s
// until the attempts come back.
constexpr std::int32_t kStation = 380050;
constexpr std::int32_t kWheat = 20001, kCorn = 20002, kTrout = 20060, kFlour = 20053;
// The burnt dish is the result when the ingredients match no combo, as trout with wheat does
// below.
constexpr std::int32_t kPorridge = 390011, kBurnt = 390010;
constexpr std::int32_t kCoins = 50001, kGems = 50002;

class ComboRulesTest : public SessionTest {
protected:
    ComboRulesTest() : SessionTest(false) {}

    // Moves the clock without calling session.Update(), so the request handled next has to work
    // out for itself that the time has passed.
    void Advance(std::int64_t ms) { world.Clock().Advance(ms); }
    // Gives the newest station state since the last sent.clear(), or null. If a request sends no
    // state, this still returns the one before it, which is why the tests also look at LastLine().
    const protocol::ComboMinigameResponseModule* Last() const {
        const auto states = Sent<protocol::ComboMinigameResponseModule>();
        return states.empty() ? nullptr : states.back();
    }
    void Try(std::vector<std::int32_t> ingredients, std::int32_t station = kStation) {
        session.Handle(protocol::TryComboRequestModule(station, ingredients));
    }
};

TEST(ComboOpeningTest, TheOpeningListsTheStationWithItsRecordsAttempts) {
    // This test builds its own world and session because it needs the outbox in place before
    // Start(), when the opening is sent.
    GameWorld world(ManualWorld());
    GameSession session(world, nullptr);
    std::vector<std::unique_ptr<protocol::IModule>> sent;
    // The module arrives as a reference, so a clone is kept for reading after the call has
    // returned.
    session.SetOutbox([&](const protocol::IModule& module) { sent.push_back(module.clone()); });
    session.Start();
    const protocol::ComboMinigameListResponseModule* list = nullptr;
    for (const auto& module : sent)
        if (const auto* typed = protocol::moduleCast<protocol::ComboMinigameListResponseModule>(module.get())) list = typed;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->states.size(), 1u);
    EXPECT_EQ(list->states[0].descId, kStation);
    EXPECT_EQ(list->states[0].attempts, 3);
    // A result of -1 stands for an empty station, with nothing cooking and nothing to collect.
    EXPECT_EQ(list->states[0].resultComboDescId, -1);
}

TEST_F(ComboRulesTest, ATryCooksTheDishDiscoversItOnceAndIsCollectedWithItsRewardsWhenCooked) {
    // Four wheat are exactly enough for the two tries of two in this test. No ingredient is ever
    // missing, so no gems are spent and the gem balance shows the rewards alone.
    session.Player().Storage[kWheat] = 4;
    const auto coins = session.Player().Balance(kCoins);
    const auto gems = session.Player().Balance(kGems);
    Try({kWheat, kWheat});
    const auto* cooking = Last();
    ASSERT_NE(cooking, nullptr);
    EXPECT_EQ(cooking->resultComboDescId, kPorridge);
    EXPECT_TRUE(cooking->newDiscovery);
    EXPECT_EQ(cooking->knownCombos, (std::vector<std::int32_t>{kPorridge}));
    EXPECT_EQ(cooking->attempts, 2);
    EXPECT_EQ(cooking->comboCooldownEnd, kSessionClockStart + 60'000);
    EXPECT_EQ(cooking->ingredients, (std::vector<std::int32_t>{kWheat, kWheat}));
    EXPECT_EQ(session.Player().Storage[kWheat], 2);

    // The clock has not moved since the try, so this claim comes too early. It must leave the dish
    // in the station for the later claim.
    session.Handle(protocol::ClaimComboRequestModule(kStation));
    EXPECT_EQ(Last()->resultComboDescId, kPorridge) << LastLine();
    EXPECT_NE(LastLine().find("still cooking"), std::string::npos);

    // This lands exactly on comboCooldownEnd, so the dish counts as cooked at that very
    // millisecond and not only after it.
    Advance(60'000);
    session.Handle(protocol::ClaimComboRequestModule(kStation));
    EXPECT_EQ(Last()->resultComboDescId, -1);
    EXPECT_FALSE(Last()->newDiscovery);
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 15);
    EXPECT_EQ(session.Player().Balance(kGems), gems + 1) << "the discovery's reward";

    Try({kWheat, kWheat});
    EXPECT_FALSE(Last()->newDiscovery) << "known already";
    Advance(60'000);
    session.Handle(protocol::ClaimComboRequestModule(kStation));
    // The balance still stands at one gem above the start: collecting the same dish again pays
    // nothing for discovery.
    EXPECT_EQ(session.Player().Balance(kGems), gems + 1) << "no second discovery reward";
}

TEST_F(ComboRulesTest, RefusalsNameTheirReasonAndSendTheStationBackUnchanged) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> ingredients;
        const char* why;
    };
    session.Player().Storage[kWheat] = 10;
    // With no gems the missing corn of the last case cannot be settled, so that try is refused
    // instead of being paid for.
    session.Player().Wallet[kGems] = 0;
    for (const Case& each : {Case{"one ingredient", {kWheat}, "too few ingredients"},
                             Case{"four ingredients", {kWheat, kWheat, kWheat, kWheat}, "more ingredients than slots"},
                             Case{"no ingredient of the station", {kWheat, 30001}, "is no ingredient here"},
                             Case{"locked at level 2", {kWheat, kFlour}, "not unlocked yet"},
                             Case{"not owned and no gems", {kWheat, kCorn}, "gems"}}) {
        SCOPED_TRACE(each.name);
        sent.clear();
        Try(each.ingredients);
        ASSERT_NE(Last(), nullptr);
        // A refused try uses no attempt, so each case starts from the same full station and their
        // order does not matter.
        EXPECT_EQ(Last()->attempts, 3);
        EXPECT_EQ(Last()->resultComboDescId, -1);
        EXPECT_NE(LastLine().find(each.why), std::string::npos) << LastLine();
    }
    // Every case contains wheat, so a refusal that had already taken some of the ingredients would
    // show here.
    EXPECT_EQ(session.Player().Storage[kWheat], 10);

    sent.clear();
    Try({kWheat, kWheat}, 380051);
    EXPECT_TRUE(sent.empty()) << "an unknown minigame has no state to send";
    EXPECT_NE(LastLine().find("no such minigame"), std::string::npos);
}

TEST_F(ComboRulesTest, MissingIngredientsAreSettledInGemsAndANoMatchIsTheFailureDish) {
    session.Player().Storage[kTrout] = 0;
    // Ten gems cover the one missing trout. The check below only asks that some were spent, so the
    // price itself is not fixed by this test.
    session.Player().Wallet[kGems] = 10;
    Try({kTrout, kWheat});
    ASSERT_NE(Last(), nullptr);
    EXPECT_EQ(Last()->resultComboDescId, kBurnt);
    EXPECT_FALSE(Last()->newDiscovery);
    // The failure dish is neither a discovery nor added to the known combos.
    EXPECT_TRUE(Last()->knownCombos.empty());
    EXPECT_LT(session.Player().Balance(kGems), 10);
}

TEST_F(ComboRulesTest, TheLastAttemptStartsTheirCooldownAndBothCooldownsAreSkippedForGems) {
    // The three tries use six of the ten wheat. Four are left for the fourth try, so the attempts
    // are the only thing it can lack.
    session.Player().Storage[kWheat] = 10;
    session.Player().Wallet[kGems] = 100;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Try({kWheat, kWheat});
        EXPECT_EQ(Last()->attempts, 2 - attempt) << LastLine();
        // Skipping sets the end of cooking to the present time, which lets the claim succeed
        // without moving the clock. The claim then empties the station for the next try.
        session.Handle(protocol::SkipComboCooldownRequestModule(kStation));
        EXPECT_EQ(Last()->comboCooldownEnd, kSessionClockStart) << LastLine();
        session.Handle(protocol::ClaimComboRequestModule(kStation));
    }
    // The clock never moved, so the third try happened at kSessionClockStart and the 300 s count
    // from there.
    EXPECT_EQ(Last()->attemptsCooldownEnd, kSessionClockStart + 300'000);
    Try({kWheat, kWheat});
    EXPECT_NE(LastLine().find("no attempts left"), std::string::npos);

    // Read only now, because the cooking skips and the discovery reward have already changed the
    // gems. The difference of 5 is then the price of this skip alone.
    const auto gems = session.Player().Balance(kGems);
    session.Handle(protocol::SkipAttemptsCooldownRequestModule(kStation));
    EXPECT_EQ(Last()->attempts, 3);
    // Skipping clears this end time to 0, while skipping the cooking sets its end to the present
    // time.
    EXPECT_EQ(Last()->attemptsCooldownEnd, 0);
    EXPECT_EQ(session.Player().Balance(kGems), gems - 5) << "300 s on the generic table";
    session.Handle(protocol::SkipAttemptsCooldownRequestModule(kStation));
    EXPECT_NE(LastLine().find("not on a cool-down"), std::string::npos);
}

}  // namespace
}  // namespace tolvan::testserver
