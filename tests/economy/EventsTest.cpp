#include "economy/Events.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

protocol::EventListEntryResponseModule Entry(int32_t uniqueId, int64_t endTime) {
    protocol::EventListEntryResponseModule entry;
    entry.uniqueId = uniqueId;
    entry.descId = 900;
    entry.endTime = endTime;
    return entry;
}

// A start and an approaching end that arrived before the list belong to the event once
// listed, even when the server lists it twice.
TEST(EventsTest, EventListedTwiceKeepsWhatWasRememberedForIt) {
    tolvan::testing::LogCapture log;
    Events events;
    events.SetEventStarted(protocol::EventStartedResponseModule(5));
    protocol::EventAboutToEndResponseModule ending;
    ending.uniqueId = 5;
    ending.endTime = 777;
    events.SetEventAboutToEnd(ending);

    protocol::EventListResponseModule list;
    list.events = {Entry(5, 1000), Entry(5, 2000)};
    events.UpdateList(list);

    const RunningEventState* held = events.Find(5);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Started);
    EXPECT_TRUE(held->AboutToEnd);
    EXPECT_EQ(held->EndTime, 777);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "1 duplicate entry in one list (first: event 5)"));
}

}  // namespace
}  // namespace tolvan
