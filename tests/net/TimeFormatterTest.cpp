/*
 * Checks the texts TimeFormatter makes from millisecond counts: the two-unit form such as "1m
 * 30s", the clock form such as "01:20:00", and the smaller helpers. The unit letters come from the
 * localization table, so the fixture installs a small English one and a fresh preference store
 * before each test. Both are global state, which the fixture's destructor puts back for the tests
 * that follow.
 */
#include "net/time/TimeFormatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "core/loca/LocalizationData.h"
#include "core/loca/LocalizationDataList.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

class TimeFormatterTest : public ::testing::Test {
protected:
    TimeFormatterTest() {
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        testing::UseEnglishTable({
            {"time.abbreviation_days", "d"},
            {"time.abbreviation_hours", "h"},
            {"time.abbreviation_minutes", "m"},
            {"time.abbreviation_seconds", "s"},
        });
    }
    // Drops the Loca instance along with the table used here and names the default sources again,
    // so a later test does not read these four entries.
    ~TimeFormatterTest() override {
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
    }
};

// Counted in milliseconds, with each unit built from the one before; a day is 86,400,000.
constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

TEST_F(TimeFormatterTest, FormatTimeStringShowsTheTwoLargestUnits) {
    struct Case {
        std::int64_t ms;
        bool showZeros;
        const char* text;
    };
    // The second unit is the one right below the largest, not the next that has a value: a day and
    // 30 minutes gives "1d", or "1d 0h" with zeros shown. Smaller rests are cut, not rounded, so
    // 999 ms is "0s" and 3d 23h 59m stays "3d 23h". Zero still yields "0s" without showZeros.
    const Case cases[] = {
        {90 * kSecond, false, "1m 30s"},
        {0, false, "0s"},
        {0, true, "0s"},
        {999, false, "0s"},
        {kDay + 30 * kMinute, false, "1d"},
        {kDay + 30 * kMinute, true, "1d 0h"},
        {2 * kHour + 5 * kMinute, false, "2h 5m"},
        {3 * kHour, false, "3h"},
        {3 * kHour, true, "3h 0m"},
        {3 * kDay + 23 * kHour + 59 * kMinute, false, "3d 23h"},
        {45 * kSecond, false, "45s"},
        {5 * kMinute, false, "5m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(TimeFormatter::FormatTimeString(c.ms, c.showZeros), c.text);
    }
}

TEST_F(TimeFormatterTest, EachCallReturnsItsOwnText) {
    const std::string first = TimeFormatter::FormatTimeString(90 * kSecond, false);
    const std::string second = TimeFormatter::ToMinutesAndSeconds(5 * kSecond, false);
    EXPECT_EQ(first, "1m 30s");
    EXPECT_EQ(second, "00:05");
}

TEST_F(TimeFormatterTest, ClockStyleTexts) {
    struct Case {
        std::int64_t ms;
        bool showHours;
        const char* text;
    };
    // An hour field appears only when asked for and when there is an hour to show: 100,000 ms is
    // "01:40" either way. Without it the minutes run past 59, so 4,800,000 ms reads "80:00", and
    // 200 minutes take three digits.
    const Case cases[] = {
        {1'200'000, true, "20:00"},
        {3'600'000, true, "01:00:00"},
        {4'800'000, true, "01:20:00"},
        {100'000, true, "01:40"},
        {1'200'000, false, "20:00"},
        {3'600'000, false, "60:00"},
        {4'800'000, false, "80:00"},
        {100'000, false, "01:40"},
        {5, false, "00:00"},
        // Whole days are not shown in the hour field.
        {kDay + kHour + 2 * kSecond, true, "01:00:02"},
        {200 * kMinute, false, "200:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(TimeFormatter::ToMinutesAndSeconds(c.ms, c.showHours), c.text);
    }
}

TEST_F(TimeFormatterTest, SecondsStringShowsOnlyTheSecondsWithinTheMinute) {
    // 75 seconds less one whole minute leaves 15.
    EXPECT_EQ(TimeFormatter::ToSecondsString(75'000), "15s");
    EXPECT_EQ(TimeFormatter::ToSecondsString(60'000), "0s");
}

TEST_F(TimeFormatterTest, AppendTimeStringAndFormatMinAlloc) {
    std::string builder = "x";
    // A zero adds nothing unless the fourth argument asks for it, and then a space parts it from
    // the text already there.
    TimeFormatter::AppendTimeString(builder, 0, "time.abbreviation_hours", false, true);
    EXPECT_EQ(builder, "x");
    TimeFormatter::AppendTimeString(builder, 0, "time.abbreviation_hours", true, true);
    EXPECT_EQ(builder, "x 0h");
    std::string clock;
    // Nine is padded to two digits, while 123 is kept whole.
    EXPECT_EQ(TimeFormatter::FormatMinAlloc({9, 10, 123}, clock), "09:10:123");
}

TEST_F(TimeFormatterTest, RunTestsPrintsTheSelfCheck) {
    testing::LogCapture log;
    TimeFormatter::RunTests();
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.message);
    // The whole log is compared, so one extra entry fails the test. The eight times are those of
    // the first eight clock cases above, in the same order.
    EXPECT_EQ(lines, (std::vector<std::string>{"======Running tests for TimeFormatter==========", "20:00", "01:00:00",
                                               "01:20:00", "01:40", "20:00", "60:00", "80:00", "01:40",
                                               "======Finished running tests for TimeFormatter=========="}));
}

}  // namespace
}  // namespace tolvan
