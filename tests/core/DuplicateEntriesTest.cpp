#include "core/DuplicateEntries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(DuplicateEntriesTest, OneLineForAllRepeatsNamingTheFirst) {
    testing::LogCapture log;
    DuplicateEntries duplicates("Shelf", "jar");
    duplicates.Report();
    EXPECT_THAT(log.Entries(), IsEmpty());

    duplicates.Add(12);
    duplicates.Add(4);
    duplicates.Add(12);
    EXPECT_EQ(duplicates.Count(), 3u);
    duplicates.Report();
    duplicates.Report();
    EXPECT_THAT(log.Messages(engine::LogType::Error),
                ElementsAre("Shelf: 3 duplicate entries in one list (first: jar 12); keeping the first of each"));
}

// A list left early still reports what it counted.
TEST(DuplicateEntriesTest, WhatIsNotReportedGoesOutWhenTheCounterEnds) {
    testing::LogCapture log;
    {
        DuplicateEntries duplicates("Shelf", "jar");
        duplicates.Add(-5);
    }
    EXPECT_THAT(log.Messages(engine::LogType::Error),
                ElementsAre("Shelf: 1 duplicate entry in one list (first: jar -5); keeping the first of each"));
}

// A server that sends the same list with repeats again and again gets a few lines a second,
// and a count of the rest, as a flood of undecodable frames does.
TEST(DuplicateEntriesTest, AFloodOfListsWithRepeatsIsHeldToAFewLinesASecond) {
    struct Limits {
        Limits() { DuplicateEntries::ResetLimits(); }
        ~Limits() { DuplicateEntries::ResetLimits(); }
    } limits;
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Player player{clock};
    testing::LogCapture log;
    constexpr int kLists = 1000;
    for (int i = 0; i < kLists; ++i) {
        DuplicateEntries duplicates("Flood", "jar");
        duplicates.Add(i);
    }
    const std::size_t full = log.Messages(engine::LogType::Error).size();
    EXPECT_GE(full, 1u);
    EXPECT_LE(full, 5u);
    // Another owner is not silenced by this one's flood.
    { DuplicateEntries("Calm", "jar").Add(1); }
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), full + 1);

    clock->Advance(1.5);
    { DuplicateEntries("Flood", "jar").Add(7); }
    const auto lines = log.Messages(engine::LogType::Error);
    ASSERT_EQ(lines.size(), full + 2);
    EXPECT_EQ(lines.back(), fmt::format("Flood: duplicate entries in server lists: {} more in the last 1.5 s",
                                        kLists - full));
    // The list held back then goes out counted: no list goes unaccounted for.
    clock->Advance(1.5);
    { DuplicateEntries("Flood", "jar").Add(8); }
    EXPECT_EQ(log.Messages(engine::LogType::Error).back(),
              "Flood: duplicate entries in server lists: 1 more in the last 1.5 s");
}

}  // namespace
}  // namespace tolvan
