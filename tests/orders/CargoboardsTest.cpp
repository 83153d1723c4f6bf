#include "orders/Cargoboards.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "support/TestIsolation.h"

namespace tolvan {
namespace {

protocol::CargoModule Boat(int32_t index, int64_t returnTime) {
    protocol::CargoModule boat;
    boat.cargoIndex = index;
    boat.returnTime = returnTime;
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
        if (const auto* cargo = data.As<protocol::CargoModule>()) filled.push_back(cargo->cargoIndex);
        if (onFilled) onFilled();
    }

    Cargoboards board;
    std::vector<int32_t> filled;
    EventSubscription cargoFilled;
    std::function<void()> onFilled;
};

TEST_F(CargoboardsTest, BoatWhoseReturnTimeMovedOnIsReportedFilled) {
    board.Update(Board({Boat(0, 100), Boat(1, 100)}));
    board.Update(Board({Boat(0, 100), Boat(1, 200)}));
    EXPECT_EQ(filled, std::vector<int32_t>{1});
}

// A listener reacting to a departure may itself bring in a newer board; the boats being
// compared must not be pulled away underneath the comparison.
TEST_F(CargoboardsTest, ListenerReplacingTheBoardDuringTheReportIsSafe) {
    board.Update(Board({Boat(0, 100), Boat(1, 100), Boat(2, 100)}));
    onFilled = [this] {
        onFilled = nullptr;
        board.Update(Board({}));
    };
    board.Update(Board({Boat(0, 200), Boat(1, 200), Boat(2, 200)}));
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(board.Cargos.empty());
}

}  // namespace
}  // namespace tolvan
