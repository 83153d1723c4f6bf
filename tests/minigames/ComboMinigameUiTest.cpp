// The cooking station's window from the shipped template: free or busy by the state the
// server last sent for its station, and following each new state of that station only.

#include <gtest/gtest.h>

#include "minigames/ComboMinigames.h"
#include "minigames/ui/ComboMinigameUi.h"
#include "net/time/ServerTime.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/UiCatalogue.h"

namespace tolvan {
namespace {

constexpr int32_t kStove = 390100;
constexpr int32_t kOtherStove = 390200;

protocol::ComboMinigameResponseModule State(int32_t descId, int64_t cookingUntil, int8_t attempts, int64_t attemptsBackAt) {
    protocol::ComboMinigameResponseModule state;
    state.descId = descId;
    state.comboCooldownEnd = cookingUntil;
    state.attempts = attempts;
    state.attemptsCooldownEnd = attemptsBackAt;
    return state;
}

class ComboMinigameUiTest : public testing::ShippedWindowTest {
protected:
    void TearDown() override {
        Game::ComboMinigames() = ComboMinigames();
        ShippedWindowTest::TearDown();
    }
};

TEST(ComboMinigameUiRules, BusyWhileCookingOrOutOfAttemptsUntilTheirCooldownEnds) {
    struct Case {
        int64_t cookingUntil;
        int8_t attempts;
        int64_t attemptsBackAt;
        bool busy;
    };
    const int64_t now = 10'000;
    for (const Case& each : {Case{0, 3, 0, false}, Case{now + 1, 3, 0, true}, Case{now, 3, 0, false},
                             Case{0, 0, now + 1, true}, Case{0, 0, now - 1, false}, Case{0, 1, now + 1, false}}) {
        SCOPED_TRACE(::testing::Message() << each.cookingUntil << " " << int(each.attempts) << " " << each.attemptsBackAt);
        EXPECT_EQ(ComboMinigameUi::IsOnCooldown(State(kStove, each.cookingUntil, each.attempts, each.attemptsBackAt), now),
                  each.busy);
    }
}

TEST_F(ComboMinigameUiTest, TheWindowFollowsItsOwnStationsStates) {
    ComboMinigameUi* window = manager->Catalogue().ComboCookingUi.Instance();
    ASSERT_NE(window, nullptr);
    window->SetOpeningBuilding(kStove, {});
    window->Open();
    EXPECT_FALSE(window->currentState.has_value());
    EXPECT_TRUE(window->availableState->activeSelf());

    const int64_t later = ServerTime::GetCurrentServerTime() + 60'000;
    Game::ComboMinigames().Update(State(kOtherStove, later, 3, 0));
    EXPECT_FALSE(window->isOnCooldown) << "another station's state";
    Game::ComboMinigames().Update(State(kStove, later, 2, 0));
    EXPECT_TRUE(window->isOnCooldown);
    EXPECT_TRUE(window->cooldownState->activeSelf());
    EXPECT_FALSE(window->availableState->activeSelf());
    EXPECT_FALSE(window->startComboButton->interactable());
}

}  // namespace
}  // namespace tolvan
