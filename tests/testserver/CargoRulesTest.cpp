// The cargo pier's rules: a crate is filled only from goods held or paid in gems, the last
// crate sends the boat off for its travel time, a returned crate pays its reward once and
// only into a storage with room, and boats are skipped and bought at their prices. Every
// refusal sends the board as it stands.

#include <string>

#include <gtest/gtest.h>

#include "protocol/CargoBuyRequestModule.h"
#include "protocol/CargoCollectRewardRequestModule.h"
#include "protocol/CargoEntryUpdateResponseModule.h"
#include "protocol/CargoFillSlotRequestModule.h"
#include "protocol/CargoSetAnimationStartedRequestModule.h"
#include "protocol/CargoSetAnimationStartedResponseModule.h"
#include "protocol/CargoSkipTimerRequestModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "testserver/SessionTest.h"
#include "testserver/game/CargoPier.h"

namespace tolvan::testserver {
namespace {

constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kWheat = 20001;
constexpr std::int32_t kCorn = 20002;

class CargoRulesTest : public SessionTest {
protected:
    // Empties the pier before Ensure() runs, so the boats are given anew to a level 3 player.
    // Wheat and corn start at 0, so a fill without gems fails until a test stocks them; clearing
    // sent last leaves only a test's own answers to count.
    CargoRulesTest() : SessionTest(false) {
        PlayerState& player = session.Player();
        player.CargoBoats.clear();
        player.CargoPierGiven = false;
        player.Level = 3;
        player.StorageCapacity = 200;
        player.Storage[kWheat] = 0;
        player.Storage[kCorn] = 0;
        CargoPier::Ensure(session);
        sent.clear();
    }
    // Reads the newest board sent, not the player's state, so a request since the last
    // sent.clear() must have brought one. The reference belongs to that recorded message and ends
    // with it; at() throws for a boat the board lacks.
    const protocol::CargoModule& Boat(std::size_t index = 0) const {
        const auto boards = Sent<protocol::CargoboardUpdateResponseModule>();
        EXPECT_FALSE(boards.empty());
        return boards.back()->cargos.at(index);
    }
    // Fills boat 0 from the storage alone, offering no gems, and checks no answer: a crate already
    // full is merely refused, and missing goods show only in what the caller checks next.
    void FillAll() {
        for (std::int32_t i = 0; i < CargoPier::CratesPerBoat; ++i)
            session.Handle(protocol::CargoFillSlotRequestModule(0, false, i));
    }
};

// The first boat's crates ask for 4 wheat, 2 corn and 6 wheat.
TEST_F(CargoRulesTest, CratesFillFromTheStorageAndTheLastSendsTheBoatOff) {
    session.Handle(protocol::CargoFillSlotRequestModule(0, false, 0));
    EXPECT_EQ(LastLine(), "filling crate 0 of boat 0 refused: the player lacks 20001");
    EXPECT_EQ(Boat().slots[0].state, protocol::CargoEntryModule::CargoState::EMPTY);

    // Exactly enough for the whole boat: 4 + 6 wheat and 2 corn. After crate 0 the 6 wheat left
    // are just what crate 2 needs.
    session.Player().Storage[kWheat] = 10;
    session.Player().Storage[kCorn] = 2;
    sent.clear();
    session.Handle(protocol::CargoFillSlotRequestModule(0, false, 0));
    ASSERT_EQ(Sent<protocol::CargoEntryUpdateResponseModule>().size(), 1u);
    EXPECT_EQ(Sent<protocol::CargoEntryUpdateResponseModule>()[0]->entry->state,
              protocol::CargoEntryModule::CargoState::FILLED);
    EXPECT_EQ(session.Player().Storage[kWheat], 6);
    sent.clear();
    session.Handle(protocol::CargoFillSlotRequestModule(0, false, 0));
    EXPECT_EQ(LastLine(), "filling crate 0 of boat 0 refused: the crate is not empty");

    sent.clear();
    // Crate 0 is refused once more here; crates 1 and 2 are filled, and the last of them starts
    // the trip.
    FillAll();
    // The exact match needs a clock that stands still between the last fill and this check.
    EXPECT_EQ(Boat().returnTime, session.Now() + 2 * 60000) << "two minutes at level 3";
    EXPECT_FALSE(Boat().animationStarted);
    sent.clear();
    session.Handle(protocol::CargoCollectRewardRequestModule(0, 0));
    EXPECT_EQ(LastLine(), "collecting crate 0 of boat 0 refused: the boat is away");
}

TEST_F(CargoRulesTest, MissingGoodsArePaidInGemsOnlyWhenAsked) {
    session.Player().Wallet[kGems] = 10;
    // Crate 1 asks for 2 corn and none is held, so the whole amount is paid: 2 * 0.3 = 0.6,
    // charged as 1 of the 10 gems.
    session.Handle(protocol::CargoFillSlotRequestModule(0, true, 1));
    EXPECT_EQ(session.Player().Balance(kGems), 9) << "2 corn at 0.3 gems, rounded up";
    EXPECT_EQ(session.Player().CargoBoats[0].crates[1].state, 1);
}

TEST_F(CargoRulesTest, AReturnedBoatPaysEachCrateOnceAndIsLoadedAgain) {
    session.Player().Storage[kWheat] = 10;
    session.Player().Storage[kCorn] = 2;
    FillAll();
    // Moves the clock to returnTime exactly, which must already count as back. The test calls no
    // session.Update(), so handling the next request has to be enough to show the return.
    world.Clock().Advance(2 * 60000);
    sent.clear();
    // The first word of the boat after its return shows its rewards, not the arrival's confirmation.
    session.Handle(protocol::CargoSetAnimationStartedRequestModule(0));
    EXPECT_TRUE(Sent<protocol::CargoSetAnimationStartedResponseModule>().empty());
    EXPECT_EQ(Boat().slots[0].state, protocol::CargoEntryModule::CargoState::REWARD_READY);
    EXPECT_EQ(Boat().slots[0].descId, kCoins);

    // Leaves no free room, so crate 2, whose reward goes into the storage, is refused and keeps it
    // for the loop below.
    session.Player().StorageCapacity = session.Player().StorageUsed();
    sent.clear();
    session.Handle(protocol::CargoCollectRewardRequestModule(0, 2));
    EXPECT_EQ(LastLine(), "collecting crate 2 of boat 0 refused: the storage is full");
    session.Player().StorageCapacity = 200;

    const std::int64_t coins = session.Player().Balance(kCoins);
    for (std::int32_t i = 0; i < CargoPier::CratesPerBoat; ++i)
        session.Handle(protocol::CargoCollectRewardRequestModule(0, i));
    EXPECT_EQ(session.Player().Balance(kCoins), coins + 75);
    sent.clear();
    // Collecting the last crate loaded the boat anew, so a second collection finds an empty crate
    // and pays nothing.
    session.Handle(protocol::CargoCollectRewardRequestModule(0, 0));
    EXPECT_EQ(LastLine(), "collecting crate 0 of boat 0 refused: the crate holds no reward");
    EXPECT_EQ(Boat().slots[0].state, protocol::CargoEntryModule::CargoState::EMPTY) << "new crates";
    EXPECT_FALSE(Boat().animationStarted) << "the restart plays";
}

TEST_F(CargoRulesTest, SkipsAndPurchasesPayTheirPrices) {
    session.Player().Storage[kWheat] = 10;
    session.Player().Storage[kCorn] = 2;
    FillAll();
    session.Player().Wallet[kGems] = 0;
    sent.clear();
    session.Handle(protocol::CargoSkipTimerRequestModule(0));
    EXPECT_EQ(LastLine(), "skipping the travel of boat 0 refused: the player has too few gems");
    session.Player().Wallet[kGems] = 100;
    sent.clear();
    session.Handle(protocol::CargoSkipTimerRequestModule(0));
    // Checks that gems were taken, not how many; the test has not moved the clock, so the rewards
    // are ready through the skip alone.
    EXPECT_LT(session.Player().Balance(kGems), 100);
    EXPECT_EQ(Boat().slots[0].state, protocol::CargoEntryModule::CargoState::REWARD_READY);

    struct Case {
        std::int32_t cargoIndex;
        std::string line;
    };
    // With no coins or gems, boats 0 and 2 must still be refused for ownership and level, so those
    // reasons come before the price.
    session.Player().Wallet[kCoins] = 0;
    session.Player().Wallet[kGems] = 0;
    for (const Case& c : {Case{0, "buying boat 0 refused: the boat is owned"},
                          Case{2, "buying boat 2 refused: the boat needs level 12"},
                          Case{1, "buying boat 1 refused: "}}) {
        SCOPED_TRACE(c.cargoIndex);
        session.Handle(protocol::CargoBuyRequestModule(c.cargoIndex));
        // With position 0, rfind matches only at the start of the line, which lets the boat 1 case
        // leave its reason open.
        EXPECT_EQ(LastLine().rfind(c.line, 0), 0u) << LastLine();
    }
    session.Player().Wallet[kCoins] = 150;
    sent.clear();
    session.Handle(protocol::CargoBuyRequestModule(1));
    EXPECT_EQ(session.Player().Balance(kCoins), 0);
    EXPECT_EQ(Boat(1).cargoIndex, 1);
    EXPECT_EQ(Boat(1).slots.size(), 3u);
}

}  // namespace
}  // namespace tolvan::testserver
