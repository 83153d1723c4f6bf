#pragma once

// The running timed events, keyed by their unique id.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "protocol/EventAboutToEndResponseModule.h"
#include "protocol/EventEndedResponseModule.h"
#include "protocol/EventListResponseModule.h"
#include "protocol/EventResponseModule.h"
#include "protocol/EventStartedResponseModule.h"

namespace tolvan {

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

    std::map<int32_t, RunningEventState> RunningEvents;

private:
    static void Apply(RunningEventState& state, const protocol::EventResponseModule& message);

    std::set<int32_t> pendingStarted;
    std::map<int32_t, int64_t> pendingAboutToEnd;
};

}  // namespace tolvan
