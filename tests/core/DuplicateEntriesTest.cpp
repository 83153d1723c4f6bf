#include "core/DuplicateEntries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tolvan
