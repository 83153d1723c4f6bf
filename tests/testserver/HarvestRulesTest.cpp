// The test server's harvest rules: a granted harvest makes the farmer interact at once and
// ends on the server clock with the energy, the object's state and the loot; every refusal
// names its reason and changes nothing; a shared harvest starts when enough have joined.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/AllModules.h"
#include "testserver/SessionTest.h"
#include "testserver/game/CoopHarvest.h"
#include "testserver/game/GameSession.h"
#include "testserver/scenario/NewPlayerScenario.h"

namespace tolvan::testserver {
namespace {

// The farm grid's first object is a pine tree (energy 3, 2 uses, 3 s, 2-3 pine wood); the
// great oak is the scenario's ninth place (two players, 4 s, 4-6 pine wood).
constexpr std::int32_t kTree = 2;
constexpr std::int32_t kOak = 3000009;
constexpr std::int32_t kAxe = 40002;
// Both the tree and the oak give this wood, so Wood() serves the tests of either. The tests of
// refusals also offer it as an item that neither the tree nor the heap takes.
constexpr std::int32_t kWood = 20010;
// The compost heap, the scenario's twelfth place, takes 2 wheat a use and gives 1-2 corn.
constexpr std::int32_t kHeap = 3000012;
constexpr std::int32_t kWheat = 20001;
constexpr std::int32_t kCorn = 20002;

class HarvestRulesTest : public SessionTest {
protected:
    HarvestRulesTest() : SessionTest(false) {}
    // A harvest ends in the session's update, not when the clock moves, so the clock goes first
    // and the update then finds what is due. In the other order the update would still see the old
    // time.
    void Advance(std::int64_t ms) {
        world.Clock().Advance(ms);
        session.Update();
    }
    // Looks the wood up with find, since operator[] would put an entry of 0 into the storage just
    // by asking. No entry counts as 0.
    int Wood() {
        const auto found = session.Player().Storage.find(kWood);
        return found != session.Player().Storage.end() ? found->second : 0;
    }
};

TEST_F(HarvestRulesTest, AGrantedHarvestEndsAfterItsDurationWithEnergyStateAndLoot) {
    // Energy is asked for a moment in time because it restores itself. The check below expects
    // exactly 3 less after the harvest, so it also relies on nothing being restored during those 3
    // seconds.
    const int energyBefore = session.Player().EnergyAt(session.Now());
    session.Handle(protocol::InteractionRequestModule(kTree, -1));
    const auto interact = Sent<protocol::ObjectInteractionModule>();
    ASSERT_EQ(interact.size(), 1u);
    EXPECT_EQ(interact[0]->objId, NewPlayerScenario::kFarmerObjectId);
    EXPECT_EQ(interact[0]->harvestableObjId, kTree);
    // The request names only the object and, with -1, no item. The axe in the answer is the
    // server's own choice among the player's tools.
    EXPECT_EQ(interact[0]->toolDescId, kAxe);
    Advance(2999);
    EXPECT_TRUE(Sent<protocol::ObjectInteractionUpdateResponseModule>().empty()) << "not before the duration";
    Advance(1);
    const auto update = Sent<protocol::ObjectInteractionUpdateResponseModule>();
    ASSERT_EQ(update.size(), 1u);
    // The player pays the whole cost, 3 - 3 = 0, which uses the tree up once: one of its 2 uses
    // goes and its energy is filled to 3 again for the next.
    EXPECT_EQ(update[0]->energy, 3) << "used up: back to full energy";
    EXPECT_EQ(update[0]->remainingInteractions, 1);
    EXPECT_EQ(session.Player().EnergyAt(session.Now()), energyBefore - 3);
    ASSERT_EQ(Sent<protocol::RewardListResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::RewardListResponseModule>()[0]->sourceObjectId, kTree);
    // The amount varies between 2 and 3, hence a range. It is the total that is checked and not a
    // difference, so wood already in the storage at the start would shift it.
    EXPECT_GE(Wood(), 2);
    EXPECT_LE(Wood(), 3);
    EXPECT_EQ(Sent<protocol::StorageResponseModule>().size(), 1u);
}

TEST_F(HarvestRulesTest, APlayerWithTooLittleEnergyLeavesTheRestOnTheObject) {
    // Both fields are set together: with the last restore at the present moment, no earlier
    // waiting time can add to the single point of energy.
    session.Player().Energy.current = 1;
    session.Player().Energy.lastRestore = session.Now();
    session.Handle(protocol::InteractionRequestModule(kTree, -1));
    Advance(3000);
    const auto update = Sent<protocol::ObjectInteractionUpdateResponseModule>();
    ASSERT_EQ(update.size(), 1u);
    // The tree needs 3 and the player has 1, so 3 - 1 = 2 stay on the object. A use is counted and
    // loot given only when that rest reaches 0, which is why both uses remain and no reward list
    // goes out.
    EXPECT_EQ(update[0]->energy, 2);
    EXPECT_EQ(update[0]->remainingInteractions, 2) << "not used up";
    EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty());
}

TEST_F(HarvestRulesTest, EveryRefusalNamesItsReasonAndStartsNothing) {
    // The reason is a part of the log line and not the whole of it. A plain function pointer is
    // enough for the preparation, as long as its lambdas capture nothing.
    struct Case {
        const char* why;
        void (*prepare)(PlayerState&);
        std::int32_t usedDescId;
    };
    // Each case spoils one condition only, so that no other refusal can answer first. Setting the
    // energy to 0 would not do by itself: the last restore is put at 1LL << 62, far ahead of the
    // clock, so that no time has passed in which energy could come back.
    const std::vector<Case> cases = {
        {"no fitting tool", [](PlayerState& p) { p.Tools = {40001}; }, -1},
        {"level", [](PlayerState& p) { p.Level = 0; }, -1},
        {"storage is full", [](PlayerState& p) { p.StorageCapacity = p.StorageUsed(); }, -1},
        {"no energy", [](PlayerState& p) { p.Energy.current = 0; p.Energy.lastRestore = 1LL << 62; }, -1},
        {"takes no item", [](PlayerState&) {}, kWood},
    };
    for (const Case& c : cases) {
        // The copy is put back at the end of each case, so the spoiled conditions do not add up.
        // It covers the player only; the tree stays as it is, which works because a refused
        // harvest does not touch it.
        const PlayerState before = session.Player();
        c.prepare(session.Player());
        sent.clear();
        session.Handle(protocol::InteractionRequestModule(kTree, c.usedDescId));
        EXPECT_TRUE(Sent<protocol::ObjectInteractionModule>().empty()) << c.why;
        EXPECT_EQ(Sent<protocol::InteractionFailedResponseModule>().size(), 1u) << c.why;
        EXPECT_NE(LastLine().find(c.why), std::string::npos) << LastLine();
        session.Player() = before;
    }
}

TEST_F(HarvestRulesTest, AnObjectWithIngredientsTakesTheGivenItemAndTheGemsForWhatIsMissing) {
    struct Case {
        const char* what;
        int wheat;
        std::int64_t gemsTaken;
        int wheatLeft;
    };
    const std::vector<Case> cases = {
        {"enough wheat: two go", 12, 0, 10},
        {"one short: the one there and a gem for the other (0.2 rounded up)", 1, 1, 0},
    };
    for (const Case& c : cases) {
        const PlayerState before = session.Player();
        session.Player().Storage[kWheat] = c.wheat;
        const std::int64_t gems = session.Player().Balance(50002);
        sent.clear();
        session.Handle(protocol::InteractionRequestModule(kHeap, kWheat));
        // Without a started harvest the checks below would say nothing, so a refusal ends the test
        // here.
        ASSERT_EQ(Sent<protocol::ObjectInteractionModule>().size(), 1u) << c.what << ": " << LastLine();
        // Wheat and gems are compared before the clock moves: the ingredients are paid when the
        // harvest starts, not when it ends.
        EXPECT_EQ(session.Player().Storage[kWheat], c.wheatLeft) << c.what;
        EXPECT_EQ(gems - session.Player().Balance(50002), c.gemsTaken) << c.what;
        // The corn comes only with the end of the harvest. The heap itself is not reset between
        // the cases, as only the player is put back afterwards.
        Advance(2000);
        EXPECT_GE(session.Player().Storage[kCorn], 1) << c.what << ": the harvest gives corn";
        session.Player() = before;
    }
}

TEST_F(HarvestRulesTest, AnObjectWithIngredientsRefusesAPlainHarvestAndOtherItems) {
    // -1 stands for a harvest without an item, and the wood for an item that is not the heap's
    // ingredient.
    for (const std::int32_t used : {-1, kWood}) {
        sent.clear();
        session.Handle(protocol::InteractionRequestModule(kHeap, used));
        EXPECT_TRUE(Sent<protocol::ObjectInteractionModule>().empty()) << used;
        EXPECT_EQ(Sent<protocol::InteractionFailedResponseModule>().size(), 1u) << used;
    }
    EXPECT_EQ(session.Player().Storage[kWheat], 12) << "nothing was taken";
}

TEST_F(HarvestRulesTest, AUsedUpObjectIsRefusedUntilItRegrows) {
    // Two full harvests take both of the tree's uses and 6 energy from the player. With less
    // energy the tree would keep a rest and the third request would not meet a used up object.
    for (int use = 0; use < 2; ++use) {
        session.Handle(protocol::InteractionRequestModule(kTree, -1));
        Advance(3000);
    }
    sent.clear();
    // The clock has not moved since the second harvest ended, so the tree has had no time to
    // regrow.
    session.Handle(protocol::InteractionRequestModule(kTree, -1));
    EXPECT_NE(LastLine().find("used up"), std::string::npos) << LastLine();
    EXPECT_TRUE(Sent<protocol::ObjectInteractionModule>().empty());
}

TEST_F(HarvestRulesTest, ASharedHarvestStartsWhenTheSecondPlayerJoinsAndEndsForBoth) {
    session.Handle(protocol::CoopHarvestableReserveSlotRequestModule(kOak));
    const auto slot = Sent<protocol::CoopHarvestableReserveSlotResponseModule>();
    ASSERT_EQ(slot.size(), 1u);
    EXPECT_EQ(slot[0]->slot, 0);
    ASSERT_EQ(Sent<protocol::HarvestParticipantsUpdateResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::HarvestParticipantsUpdateResponseModule>()[0]->participants.size(), 1u);
    // Asking again must not take a second place. If it did, the two places would be filled by one
    // player and the harvest would start during the 10 seconds that follow.
    session.Handle(protocol::CoopHarvestableReserveSlotRequestModule(kOak));
    EXPECT_EQ(Sent<protocol::CoopHarvestableReserveSlotResponseModule>().back()->slot, 0) << "the same slot again";
    Advance(10000);
    EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty()) << "one player does not start it";

    SceneObject* oak = session.Scene().Find(kOak);
    ASSERT_NE(oak, nullptr);
    sent.clear();
    // The visitor has no session in this test, so it joins through the rule itself. It gets slot
    // 1, the next after the player's 0, and fills the oak's second place.
    EXPECT_EQ(CoopHarvest::Join(session, *oak, NewPlayerScenario::kVisitorPlayerId), 1);
    // The 4 seconds count from the second player's joining; the 10 seconds the first one waited do
    // not shorten them.
    Advance(4000);
    const auto update = Sent<protocol::ObjectInteractionUpdateResponseModule>();
    ASSERT_EQ(update.size(), 1u);
    EXPECT_EQ(update[0]->energy, 4) << "a shared harvest always returns to full energy";
    EXPECT_EQ(update[0]->remainingInteractions, 2);
    EXPECT_GE(Wood(), 4);
    // Calling back() on an empty list is undefined, so the list is checked first. The last update
    // has no participants: the end of the harvest frees both slots.
    ASSERT_FALSE(Sent<protocol::HarvestParticipantsUpdateResponseModule>().empty());
    EXPECT_TRUE(Sent<protocol::HarvestParticipantsUpdateResponseModule>().back()->participants.empty());
}

TEST_F(HarvestRulesTest, ASlotOnAnObjectThatIsNotCooperativeIsRefused) {
    session.Handle(protocol::CoopHarvestableReserveSlotRequestModule(kTree));
    EXPECT_TRUE(Sent<protocol::CoopHarvestableReserveSlotResponseModule>().empty());
    EXPECT_NE(LastLine().find("no cooperative object"), std::string::npos) << LastLine();
}

}  // namespace
}  // namespace tolvan::testserver

namespace tolvan::testserver {
namespace {

// Unlike the fixture above it passes true, and its test reads the spawns without having sent a
// request. The constants for the tree and the oak are still visible, as all unnamed namespaces of
// one source file are the same.
class HarvestSpawnTest : public SessionTest {
protected:
    HarvestSpawnTest() : SessionTest(true) {}
};

TEST_F(HarvestSpawnTest, HarvestablesSpawnWithTheirStateAndTheOakWithItsParticipants) {
    const protocol::HarvestableObjectSpawnModule* tree = nullptr;
    const protocol::CoopHarvestableObjectSpawnModule* oak = nullptr;
    // Other harvestables may send the same kind of spawn, so the object id picks the right one.
    // The pointer stays null when none matches, which the assertions catch before it is used.
    for (const auto* spawn : Sent<protocol::HarvestableObjectSpawnModule>())
        if (spawn->objId == kTree) tree = spawn;
    for (const auto* spawn : Sent<protocol::CoopHarvestableObjectSpawnModule>())
        if (spawn->objId == kOak) oak = spawn;
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->energyCost, 3);
    EXPECT_EQ(tree->remainingInteractions, 2);
    ASSERT_NE(oak, nullptr);
    EXPECT_TRUE(oak->participants.empty());
    EXPECT_EQ(oak->remainingInteractions, 3);
}

}  // namespace
}  // namespace tolvan::testserver
