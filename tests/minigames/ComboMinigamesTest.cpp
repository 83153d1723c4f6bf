// The cooking stations' model over the shipped records: which known dish a combination
// makes, the state before the server sent one, the cool-down rule, and the bubble over a
// station that shows while it can be played.

#include <gtest/gtest.h>

#include <vector>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "minigames/ComboMinigames.h"
#include "minigames/ui/ComboBuildingCustomBubble.h"
#include "net/time/ServerTime.h"
#include "ui/ShippedRecordsTest.h"

namespace tolvan {
namespace {

// The tests call the static dish lookup directly or drive the one model that
// Game::ComboMinigames() hands out. State() builds a server answer for a station, Update or
// UpdateAll stores it by descId and posts it, and IsOnCooldown and the bubble then read the stored
// times against the server clock. As that model is shared by the whole process, the fixture puts a
// new one in its place after each test.
constexpr int32_t kStation = 380050;
constexpr int32_t kWheat = 20001, kCorn = 20002, kTrout = 20060, kFlour = 20053;
constexpr int32_t kPorridge = 390011, kCornBread = 390012, kFishStew = 390013, kFishPie = 390014;

class ComboMinigamesTest : public testing::ShippedRecordsTest {
protected:
    // Without the reset a state stored here would still be in data for the next test, which would
    // break the check that nothing is stored for a fresh station.
    void TearDown() override {
        Game::ComboMinigames() = ComboMinigames();
        ShippedRecordsTest::TearDown();
    }
    // Both times are points in server time, in milliseconds, and 0 lies in the past and so means
    // no cool-down. The attempts stay at 1, so between two states only the times can change the
    // result.
    static protocol::ComboMinigameResponseModule State(int64_t cookingUntil, int64_t attemptsBackAt) {
        protocol::ComboMinigameResponseModule state;
        state.descId = kStation;
        state.attempts = 1;
        state.comboCooldownEnd = cookingUntil;
        state.attemptsCooldownEnd = attemptsBackAt;
        return state;
    }
};

TEST_F(ComboMinigamesTest, OnlyKnownDishesAreRecognisedWhateverTheOrderButWithTheirCounts) {
    struct Case {
        const char* name;
        std::vector<int32_t> known;
        std::vector<int32_t> provided;
        int32_t dish;
    };
    const std::vector<int32_t> all{kPorridge, kCornBread, kFishStew, kFishPie};
    // Two trout and one corn give the stew in either order, while one trout and two corn share its
    // ids but not its counts. Flour, wheat and trout make the pie only if the pie is among the
    // known ids. In the last row kWheat stands before it and has to be skipped, not end the
    // search.
    for (const Case& each : {
             Case{"the dish's own order", all, {kTrout, kTrout, kCorn}, kFishStew},
             Case{"another order", all, {kCorn, kTrout, kTrout}, kFishStew},
             Case{"the counts differ", all, {kTrout, kCorn, kCorn}, ComboMinigames::FailureComboDescId},
             Case{"one ingredient more", all, {kWheat, kWheat, kWheat}, ComboMinigames::FailureComboDescId},
             Case{"not discovered yet", {kPorridge}, {kFlour, kWheat, kTrout}, ComboMinigames::FailureComboDescId},
             Case{"nothing known", {}, {kWheat, kWheat}, ComboMinigames::FailureComboDescId},
             Case{"an id that is no dish", {kWheat, kFishPie}, {kFlour, kWheat, kTrout}, kFishPie},
         }) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(ComboMinigames::GetComboFromIngredients(each.known, each.provided), each.dish);
    }
}

TEST_F(ComboMinigamesTest, AStationTheServerSentNothingForStartsWithItsRecordsAttempts) {
    const auto fresh = Game::ComboMinigames().GetMinigameState(kStation);
    ASSERT_TRUE(fresh.has_value());
    // The 3 comes from the station's record, as no server state exists yet; -1 below means that no
    // dish has resulted.
    EXPECT_EQ(fresh->attempts, 3);
    EXPECT_EQ(fresh->resultComboDescId, -1);
    EXPECT_TRUE(fresh->knownCombos.empty());
    // Asking for a state must not add an entry: data holds what the server sent, and the default
    // is made for the caller.
    EXPECT_TRUE(Game::ComboMinigames().data.empty()) << "not stored";
    EXPECT_FALSE(Game::ComboMinigames().IsOnCooldown(kStation));

    EXPECT_FALSE(Game::ComboMinigames().GetMinigameState(kWheat).has_value()) << "no combo minigame";
    EXPECT_TRUE(Game::ComboMinigames().IsOnCooldown(kWheat)) << "unknown: the bubble hides";
}

TEST_F(ComboMinigamesTest, EitherCooldownKeepsTheStationBusyAndUpdatesPostTheStoredState) {
    const int64_t now = ServerTime::GetCurrentServerTime();
    struct Case {
        int64_t cookingUntil, attemptsBackAt;
        bool busy;
    };
    std::vector<int32_t> posted;
    auto listening = EventSubscription::Listen<TolvanEvent::OnComboMinigamesUpdate>(
        Game::EventBus(), [&](const protocol::ComboMinigameResponseModule* state) {
            ASSERT_NE(state, nullptr);
            // Comparing addresses shows that the event hands out the model's own entry, so the
            // state has to be stored before it is posted.
            EXPECT_EQ(state, &Game::ComboMinigames().data.at(state->descId));
            posted.push_back(state->descId);
        });
    // A station is busy if at least one time is still ahead; now - 1 is already over. Each row
    // overwrites the one before, as all share kStation.
    for (const Case& each : {Case{0, 0, false}, Case{now + 5000, 0, true}, Case{now - 1, now - 1, false},
                             Case{0, now + 5000, true}, Case{now + 5000, now + 5000, true}}) {
        SCOPED_TRACE(::testing::Message() << each.cookingUntil - now << " " << each.attemptsBackAt - now);
        Game::ComboMinigames().Update(State(each.cookingUntil, each.attemptsBackAt));
        EXPECT_EQ(Game::ComboMinigames().IsOnCooldown(kStation), each.busy);
    }
    // Each update posts once, also when the station is free or stays busy as before.
    EXPECT_EQ(posted.size(), 5u);

    protocol::ComboMinigameListResponseModule list;
    list.states.push_back(State(0, 0));
    list.states.back().descId = kStation + 7;
    Game::ComboMinigames().UpdateAll(list);
    EXPECT_EQ(Game::ComboMinigames().data.count(kStation), 0u) << "the list replaces all states";
    EXPECT_EQ(posted.back(), kStation + 7);
}

TEST_F(ComboMinigamesTest, TheBubbleReactsToTheEndOfACooldownWithinASecond) {
    engine::GameObject* root = engine::GameObject::CreateWithRectTransform("Bubble", manager->transform());
    // The component sits on the root and switches only this child, so hiding the part does not
    // switch off the object that has to show it again.
    engine::GameObject* part = engine::GameObject::CreateWithRectTransform("Part", root->transform());
    auto* bubble = root->AddComponent<ComboBuildingCustomBubble>();
    bubble->bubble = engine::Handle<engine::GameObject>(part);
    bubble->uiDescId = kStation;
    // After the first step 500 ms are left, so the part is hidden. The cool-down ends halfway
    // through the second step, and the third leaves the bubble time to notice.
    Game::ComboMinigames().Update(State(ServerTime::GetCurrentServerTime() + 1500, 0));
    Step(1.0);
    EXPECT_FALSE(part->activeSelf());
    EXPECT_FALSE(bubble->CanInteract());
    Step(1.0);
    Step(1.0);
    EXPECT_TRUE(part->activeSelf()) << "cooked: playable again";
    EXPECT_TRUE(bubble->CanInteract());
}

}  // namespace
}  // namespace tolvan
