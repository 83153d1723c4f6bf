#include "orders/Cargoboards.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "net/time/ServerTime.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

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
            const bool wasAway = cargo->cargoIndex < static_cast<int32_t>(board.Cargos.size()) &&
                                 Cargoboards::IsCargoOnCooldown(board.Cargos[cargo->cargoIndex]);
            seenAwayOnTheBoard.push_back(wasAway);
        }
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
    EXPECT_EQ(board.Cargos.size(), 4u);
}

// A listener reacting to a departure may itself bring in a newer board; the boats being
// compared must not be pulled away underneath the comparison.
TEST_F(CargoboardsTest, ListenerReplacingTheBoardDuringTheReportIsSafe) {
    board.Update(Board({Boat(0, AtThePier), Boat(1, AtThePier), Boat(2, AtThePier)}));
    onFilled = [this] {
        onFilled = nullptr;
        board.Update(Board({}));
    };
    board.Update(Board({Boat(0, Away), Boat(1, Away), Boat(2, Away)}));
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(board.Cargos.size(), 3u) << "the message being handled replaces the board last";
}

}  // namespace
}  // namespace tolvan
