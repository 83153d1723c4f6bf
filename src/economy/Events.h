#pragma once

// The running timed events, keyed by their unique id.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "protocol/EventAboutToEndResponseModule.h"
#include "protocol/EventEndedResponseModule.h"
#include "protocol/EventListResponseModule.h"
#include "protocol/EventResponseModule.h"
#include "protocol/EventStartedResponseModule.h"

namespace tolvan {

class EventDesc;

struct RunningEventState {
    int32_t DescId = 0;
    int32_t UniqueId = 0;
    int32_t Experience = 0;
    bool IsPremium = false;
    int32_t ClaimedOrderboardRewardsCount = 0;
    std::vector<int32_t> AvailableOffers;
    int64_t EndTime = 0;
    bool Started = false;
    bool AboutToEnd = false;
    bool Ended = false;
};

class Events {
public:
    Events() = default;

    // Drops the events not listed, adds the new ones and updates the others.
    void UpdateList(const protocol::EventListResponseModule& message);
    // Updates the held event with that unique id; nothing for an unknown one.
    void Update(const protocol::EventResponseModule& message);
    // A start or approaching end for an event not held yet is remembered for it.
    void SetEventStarted(const protocol::EventStartedResponseModule& message);
    void SetEventAboutToEnd(const protocol::EventAboutToEndResponseModule& message);
    // Ends the held event, or one built from the message.
    void SetEventEnded(const protocol::EventEndedResponseModule& message);

    const RunningEventState* Find(int32_t uniqueId) const;

    // What the events that run now add to other features. An event the server has ended
    // adds nothing more, though it stays listed until the next list leaves it out.
    std::set<int32_t> GetEventRecipesForBuilding(int32_t buildingDescId) const;
    std::set<int32_t> GetCropCyclesForPlot(int32_t plotDescId) const;
    bool AnyRunningEventForbidsRainOnFarms() const;
    // Whether some event offers something now, and the end of the earliest such event (0
    // when none does): what the event's timed-offer button shows.
    bool HasAnyOfferAvailable() const;
    int64_t MostRecentEventOfferTime() const;
    // The first event with event experience (a level track and a pass), or null.
    const RunningEventState* GetFirstRunningEventWithEventPass() const;
    // The design record of a listed event; null (logged) when the design data lacks it.
    static std::shared_ptr<const EventDesc> EventDescOf(const RunningEventState& state);

    std::map<int32_t, RunningEventState> RunningEvents;

private:
    // The union over the running events of what `query` gives for each record.
    std::set<int32_t> Collect(const std::function<std::set<int32_t>(const EventDesc&)>& query) const;
    static void Apply(RunningEventState& state, const protocol::EventResponseModule& message);

    std::set<int32_t> pendingStarted;
    std::map<int32_t, int64_t> pendingAboutToEnd;
};

}  // namespace tolvan
