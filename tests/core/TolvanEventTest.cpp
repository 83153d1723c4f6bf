/*
 * Checks that event members, their numbers and their names agree in both directions. One test
 * walks the numeric range, one compares chosen members with literal values, and one expands the
 * event table itself row by row. The last two cover input outside the members: unknown names give
 * no value, and unknown numbers get their decimal text as a name.
 */
#include "core/events/TolvanEvent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tolvan {
namespace {

TEST(TolvanEventTest, EveryMemberRoundTripsThroughItsName) {
    std::set<std::string> seen;
    // Casts each number from 0 up to the count, so a gap in the numbering fails at
    // IsDefinedTolvanEvent.
    for (std::int32_t value = 0; value < TolvanEventCount; ++value) {
        const auto member = static_cast<TolvanEvent>(value);
        SCOPED_TRACE(value);
        ASSERT_TRUE(IsDefinedTolvanEvent(member));
        const std::string name = TolvanEventName(member);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        const auto back = TolvanEventFromName(name);
        ASSERT_TRUE(back.has_value()) << name;
        EXPECT_EQ(*back, member);
    }
    // A literal, so adding or removing a member means changing this number on purpose.
    EXPECT_EQ(seen.size(), 161u);
}

TEST(TolvanEventTest, NamesAndNumbersAreTheStoredOnes) {
    // Tutorial data names events by these exact strings, spelling slips included.
    struct Case {
        std::int32_t value;
        TolvanEvent member;
        const char* name;
    };
    // Literal numbers and names catch what a round trip cannot: if two members swapped numbers,
    // each would still convert to its name and back.
    const std::vector<Case> cases = {
        {0, TolvanEvent::IntroScreenDestroyed, "IntroScreenDestroyed"},
        {7, TolvanEvent::SceneLoadingProgress, "SceneLoadingProgress"},
        {14, TolvanEvent::FriendAZInviteRecieved, "FriendAZInviteRecieved"},
        {37, TolvanEvent::Login, "Login"},
        {52, TolvanEvent::StorageDataChanged, "StorageDataChanged"},
        {90, TolvanEvent::CropPlantedClientside, "CropPlantedClientside"},
        {93, TolvanEvent::PlotUpdatedServerside, "PlotUpdatedServerside"},
        {100, TolvanEvent::UiElementInteracted, "UiElementInteracted"},
        {127, TolvanEvent::OnCurrencyUpdated, "OnCurrencyUpdated"},
        {146, TolvanEvent::OnEVoucherResponseUpdate, "OnEVoucherResponseUpdate"},
        {153, TolvanEvent::DescLiveUpdate, "DescLiveUpdate"},
        {160, TolvanEvent::OnFirstTimeAchievementsUiOpened, "OnFirstTimeAchievementsUiOpened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<std::int32_t>(c.member), c.value);
        EXPECT_EQ(TolvanEventName(c.member), c.name);
        EXPECT_EQ(TolvanEventFromName(c.name), c.member);
    }
}

// The table is the one source: the enum and the name table made from it agree with each of
// its rows, and no number or name appears in two rows.
TEST(TolvanEventTest, EveryRowOfTheTableRoundTripsAndNoneRepeats) {
    struct Row {
        std::int32_t number;
        TolvanEvent member;
        std::string name;
    };
// Turns one table row into one initialiser; #Name makes the text from the member's own identifier,
// and the payload is ignored. The row for Login becomes Row{37, TolvanEvent::Login, "Login"}, and
// the trailing comma separates it from the next.
#define TOLVAN_EVENT_ROW(Name, Number, Payload) Row{Number, TolvanEvent::Name, #Name},
    const std::vector<Row> rows = {TOLVAN_EVENTS(TOLVAN_EVENT_ROW)};
#undef TOLVAN_EVENT_ROW
    std::set<std::int32_t> numbers;
    std::set<std::string> names;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<std::int32_t>(row.member), row.number);
        EXPECT_EQ(TolvanEventName(static_cast<TolvanEvent>(row.number)), row.name);
        EXPECT_EQ(TolvanEventFromName(row.name), row.member);
        // insert returns false in second when the value is already in the set, which is how a
        // repeat shows up.
        EXPECT_TRUE(numbers.insert(row.number).second) << "number used twice";
        EXPECT_TRUE(names.insert(row.name).second) << "name used twice";
    }
}

TEST(TolvanEventTest, NamesThatMatchNoMemberAreRefused) {
    // Matching is exact, with no trimming, change of case or correction of spelling. "37" is
    // refused although it is the number of Login, and "FriendAZInviteReceived" because the stored
    // name is spelled "Recieved".
    for (const char* name :
         {"", "login", "LOGIN", "Login ", " Login", "FriendAZInviteReceived", "37", "Login\n", "OnCurrencyUpdatedX"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TolvanEventFromName(name).has_value());
    }
}

TEST(TolvanEventTest, ValuesOutsideTheMembersPrintAsNumbers) {
    // -1 and 161 lie directly outside the valid range of 0 to 160, so an off-by-one at either end
    // is caught.
    for (const std::int32_t value : {-1, 161, 100000}) {
        const auto member = static_cast<TolvanEvent>(value);
        EXPECT_FALSE(IsDefinedTolvanEvent(member));
        EXPECT_EQ(TolvanEventName(member), std::to_string(value));
    }
}

}  // namespace
}  // namespace tolvan
