/*
 * Feeds an Events object protocol modules by hand and reads the results back through its queries.
 * Lists go in through UpdateList, while start, ending and end notices go in through their own
 * setters, before or after a list. The first test needs no records; the others use a fixture that
 * registers event records 901 and 902, because recipes, crops, the rain rule and the event pass
 * are found through an entry's descId. Those records live in the process-wide FrontEnd, so the
 * fixture resets process state after each test.
 */
#include "economy/Events.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "economy/records/EventDesc.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// The descId 900 has no record in the fixture further down, so Running() replaces it with the id a
// test needs.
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
    // The two entries carry different end times, and neither may win: the 777 remembered from the
    // notice must still stand after both were taken in.
    list.events = {Entry(5, 1000), Entry(5, 2000)};
    events.UpdateList(list);

    const RunningEvent* held = events.Find(5);
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->Started);
    EXPECT_TRUE(held->AboutToEnd);
    EXPECT_EQ(held->EndTime, 777);
    // Two entries with id 5 count as one duplicate, since the first is not counted.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "1 duplicate entry in one list (first: event 5)"));
}

class EventQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        auto harvest = std::make_shared<EventDesc>();
        harvest->id = 901;
        // In each pair the first id is the building or plot that is asked for and the second is
        // what the event adds there. Building 3001 also appears in record 902, so its query has to
        // merge two events.
        harvest->additionalRecipes = {{3001, 8001}, {3002, 8002}};
        harvest->additionalCrops = {{4001, 9001}};
        auto dry = std::make_shared<EventDesc>();
        dry->id = 902;
        dry->additionalRecipes = {{3001, 8005}};
        // Only 902 sets this, so ending the one event that uses it must lift the rain rule.
        dry->noRainOnFarmDuringEvent = true;
        FrontEnd::Instance()->DesignDB().Register(harvest);
        FrontEnd::Instance()->DesignDB().Register(dry);
    }
    void TearDown() override { testing::TestIsolation::ResetProcessState(); }
    static protocol::EventListEntryResponseModule Running(int32_t uniqueId, int32_t descId) {
        protocol::EventListEntryResponseModule entry = Entry(uniqueId, 5000);
        entry.descId = descId;
        return entry;
    }
    // Sends only the end notice and leaves the list alone, which lets a test see an event that is
    // over but still listed.
    void End(int32_t uniqueId, int32_t descId) {
        protocol::EventEndedResponseModule ended;
        ended.uniqueId = uniqueId;
        ended.descId = descId;
        events.SetEventEnded(ended);
    }
    Events events;
};

// Recipes, crops and the rain rule come from every event that runs, and stop with its end
// even while the ended event is still listed.
TEST_F(EventQueriesTest, RunningEventsAddTheirRecipesCropsAndDryWeatherUntilTheyEnd) {
    protocol::EventListResponseModule list;
    list.events = {Running(1, 901), Running(2, 902)};
    events.UpdateList(list);
    // 8001 comes from event 1 and 8005 from event 2, both for building 3001.
    EXPECT_EQ(events.GetEventRecipesForBuilding(3001), (std::set<int32_t>{8001, 8005}));
    EXPECT_EQ(events.GetEventRecipesForBuilding(3002), (std::set<int32_t>{8002}));
    EXPECT_EQ(events.GetCropCyclesForPlot(4001), (std::set<int32_t>{9001}));
    EXPECT_TRUE(events.AnyRunningEventForbidsRainOnFarms());

    End(2, 902);
    EXPECT_NE(events.Find(2), nullptr) << "listed until the next list";
    EXPECT_EQ(events.GetEventRecipesForBuilding(3001), (std::set<int32_t>{8001}));
    EXPECT_FALSE(events.AnyRunningEventForbidsRainOnFarms());

    list.events = {Running(1, 901)};
    events.UpdateList(list);
    EXPECT_EQ(events.Find(2), nullptr) << "an ended event leaves with the next list";
}

TEST_F(EventQueriesTest, TheOfferButtonCountsDownToTheEarliestEventWithOffersAndThePassIsTheFirstTrack) {
    EXPECT_FALSE(events.HasAnyOfferAvailable());
    EXPECT_EQ(events.MostRecentEventOfferTime(), 0);
    EXPECT_EQ(events.GetFirstRunningEventWithEventPass(), nullptr);
    FrontEnd::Instance()->DesignDB().GetById<EventDesc>(902)->eventExperienceDescId = 90004;
    protocol::EventListResponseModule list;
    list.events = {Running(1, 901), Running(2, 902), Running(3, 901)};
    // The end times are 9000, 7000 and 6000. Taking the first event with offers would give 9000
    // and taking the earliest event would give 6000, so 7000 proves that events without offers are
    // skipped before the minimum is taken.
    list.events[0].endTime = 9000;
    list.events[0].availableOffers = {501};
    list.events[1].endTime = 7000;
    list.events[2].endTime = 6000;  // no offers: not counted
    list.events[2].availableOffers = {};
    list.events[1].availableOffers = {502, 503};
    events.UpdateList(list);
    EXPECT_TRUE(events.HasAnyOfferAvailable());
    EXPECT_EQ(events.MostRecentEventOfferTime(), 7000);
    ASSERT_NE(events.GetFirstRunningEventWithEventPass(), nullptr);
    EXPECT_EQ(events.GetFirstRunningEventWithEventPass()->UniqueId, 2) << "event 901 has no event experience";
}

TEST_F(EventQueriesTest, AnEventWithoutItsRecordAddsNothingAndIsLogged) {
    tolvan::testing::LogCapture log;
    protocol::EventListResponseModule list;
    // No record 999 is registered, so the queries must pass over this event instead of reading a
    // missing record.
    list.events = {Running(3, 999)};
    events.UpdateList(list);
    EXPECT_TRUE(events.GetEventRecipesForBuilding(3001).empty());
    EXPECT_FALSE(events.AnyRunningEventForbidsRainOnFarms());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "there is no event record 999"));
}

}  // namespace
}  // namespace tolvan
