/*
 * Feeds server messages into a Cargoboards model and checks what it stores, what it logs and which
 * events listeners receive. The fixture subscribes to the departure event before a test runs and
 * notes both the boat and what the board shows at that moment, which tells whether the event came
 * before or after the board was replaced. Boat times are built relative to the server clock, so
 * results don't depend on when the tests run. A last test, apart from the fixture, checks the step
 * lookups of LevelScalingValues on a small table.
 */
#include "orders/Cargoboards.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "orders/records/LevelScalingValues.h"
#include "support/LogCapture.h"
#include "core/Game.h"
#include "net/time/ServerTime.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

// Just before now, so the return time has passed and the boat is off cooldown.
constexpr int64_t AtThePier = -1;
constexpr int64_t Away = 3600000;

// A boat whose return time lies that far from the server's now.
protocol::CargoModule Boat(int32_t index, int64_t returnsIn) {
    protocol::CargoModule boat;
    boat.cargoIndex = index;
    boat.returnTime = ServerTime::GetCurrentServerTime() + returnsIn;
    return boat;
}

protocol::CargoboardUpdateResponseModule Board(std::vector<protocol::CargoModule> boats) {
    protocol::CargoboardUpdateResponseModule message;
    message.cargos = std::move(boats);
    return message;
}

class CargoboardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        cargoFilled =
            testing::TestIsolation::Subscribe(TolvanEvent::OnCargoFilled, EventHandler(this, &CargoboardsTest::OnFilled));
    }
    void OnFilled(const EventPayload& data) {
        if (const auto* cargo = data.As<protocol::CargoModule>()) {
            filled.push_back(cargo->cargoIndex);
            // Looks the boat up on the board, not in the event. The bounds check comes first
            // because a listener may have swapped in a shorter board; an index beyond it counts as
            // not away.
            const bool wasAway = cargo->cargoIndex < static_cast<int32_t>(board.Data.Cargos.size()) &&
                                 Cargoboard::IsCargoOnCooldown(board.Data.Cargos[cargo->cargoIndex]);
            seenAwayOnTheBoard.push_back(wasAway);
        }
        // Runs after the recording, so a callback that changes the board can't alter what was
        // noted for this event.
        if (onFilled) onFilled();
    }

    Cargoboards board;
    std::vector<int32_t> filled;
    std::vector<bool> seenAwayOnTheBoard;
    EventSubscription cargoFilled;
    std::function<void()> onFilled;
};

TEST_F(CargoboardsTest, ABoatThatLeftThePierIsReportedWhileTheBoardStillShowsItThere) {
    board.Update(Board({Boat(0, AtThePier), Boat(1, AtThePier), Boat(2, Away)}));
    EXPECT_TRUE(filled.empty()) << "a board never loaded has nothing to compare with";
    // Boat 1 leaves, boat 2 stays away, boat 3 is new.
    board.Update(Board({Boat(0, AtThePier), Boat(1, Away), Boat(2, 2 * Away), Boat(3, Away)}));
    EXPECT_EQ(filled, std::vector<int32_t>{1});
    EXPECT_EQ(seenAwayOnTheBoard, std::vector<bool>{false}) << "listeners still read the old board";
    EXPECT_EQ(board.Data.Cargos.size(), 4u);
}

// A listener reacting to a departure may itself bring in a newer board; the boats being
// compared must not be pulled away underneath the comparison.
TEST_F(CargoboardsTest, ListenerReplacingTheBoardDuringTheReportIsSafe) {
    board.Update(Board({Boat(0, AtThePier), Boat(1, AtThePier), Boat(2, AtThePier)}));
    onFilled = [this] {
        onFilled = nullptr;
        board.Update(Board({}));
    };
    // All three boats depart, so the empty board arrives while two of them are still to be
    // reported.
    board.Update(Board({Boat(0, Away), Boat(1, Away), Boat(2, Away)}));
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(board.Data.Cargos.size(), 3u) << "the message being handled replaces the board last";
}

// A crate message that misses the board is logged, changes nothing and is still told, so
// the windows redraw the board as it stands.
TEST_F(CargoboardsTest, ACrateOutsideTheBoardIsLoggedAndStillTold) {
    protocol::CargoModule boat = Boat(0, AtThePier);
    // Four slots on a single boat: slot 7 misses an existing boat and cargo 2 misses the board,
    // one case for either bounds check.
    boat.slots.resize(4);
    board.Update(Board({boat}));
    std::vector<std::string> told;
    auto boardTold = testing::TestIsolation::Subscribe(
        TolvanEvent::CargoboardUpdate, EventHandler([&](const EventPayload&) { told.push_back("board"); }));
    auto crateTold = testing::TestIsolation::Subscribe(
        TolvanEvent::CargoEntryUpdate, EventHandler([&](const EventPayload&) { told.push_back("crate"); }));
    struct Case {
        int32_t cargoIndex;
        int32_t slotIndex;
        const char* error;
    };
    for (const Case& bad : {Case{0, 7, "slot index is out of bounds: 7, arrayLength: 4"},
                            Case{2, 0, "cargo index is out of bounds: 2, arrayLength: 1"}}) {
        SCOPED_TRACE(bad.error);
        told.clear();
        testing::LogCapture log;
        protocol::CargoEntryUpdateResponseModule crate;
        crate.cargoIndex = bad.cargoIndex;
        crate.slotIndex = bad.slotIndex;
        // Differs from the amount 0 of the resized slots, so a stray write would show in the check
        // after the loop.
        crate.entry->amount = 9;
        board.UpdateSlot(crate);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, bad.error));
        EXPECT_EQ(told, (std::vector<std::string>{"board", "crate"}));
    }
    for (const auto& crate : board.Data.Cargos[0].slots) EXPECT_EQ(crate.amount, 0);

    // A late crate of another player's board is dropped, not put on this one's boat.
    told.clear();
    testing::LogCapture log;
    protocol::CargoEntryUpdateResponseModule late;
    // The board's message sets no owner, and the log names it as player 0, so 99 is a stranger.
    late.ownerId = 99;
    late.entry->amount = 9;
    board.UpdateSlot(late);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the board shown is that of player 0"));
    // Unlike a crate out of bounds, a stranger's crate raises neither event.
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(board.Data.Cargos[0].slots[0].amount, 0);
}

TEST(LevelScalingValuesTest, LookupsWalkTheStepsOfTheTable) {
    // A pair is a first level and the limit from there on. Level 9 still has 60, level 10 has 120,
    // level 35 keeps the last 240, and level 0 lies before the first step and gets 0.
    const LevelScalingValues table({{1, 60}, {10, 120}, {20, 240}});
    struct Case {
        int32_t level;
        int32_t limit;
    };
    for (const Case& c : {Case{0, 0}, Case{9, 60}, Case{10, 120}, Case{35, 240}})
        EXPECT_EQ(table.GetLimitForLevel(c.level), c.limit) << c.level;
    // The increase is the gain over the step below: 120 - 60 at level 10, 60 - 0 at level 1, and 0
    // at level 5, where no step starts.
    EXPECT_EQ(table.GetIncreaseWithLevel(3, 10), 60);
    EXPECT_EQ(table.GetIncreaseWithLevel(3, 1), 60);
    EXPECT_EQ(table.GetIncreaseWithLevel(3, 5), 0);
    // Looks for a step above the given level; past the last step the answer is -1.
    EXPECT_EQ(table.GetNextUnlockLevel(11), 20);
    EXPECT_EQ(table.GetNextUnlockLevel(21), -1);
    // 130 lies between 120 and 240, so the step already reached counts, the one at level 10.
    EXPECT_EQ(table.GetLevelForLimit(130), 10);
    EXPECT_TRUE(table.IsFirstUnlockLevel(1));
    // An empty table gives limit 0 and has no first unlock level, not even level 0.
    EXPECT_EQ(LevelScalingValues().GetLimitForLevel(50), 0);
    EXPECT_FALSE(LevelScalingValues().IsFirstUnlockLevel(0));
}

}  // namespace
}  // namespace tolvan
