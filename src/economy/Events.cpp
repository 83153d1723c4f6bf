#include "economy/Events.h"

#include "core/DuplicateEntries.h"
#include "net/time/ServerTime.h"

namespace tolvan {

void Events::Apply(RunningEventState& state, const protocol::EventResponseModule& message) {
    state.DescId = message.descId;
    state.UniqueId = message.uniqueId;
    if (!message.experienceModule.empty()) state.Experience = message.experienceModule->amount;
    state.IsPremium = message.isPremium;
    state.ClaimedOrderboardRewardsCount = message.claimedOrderboardRewardsCount;
    state.AvailableOffers = message.availableOffers;
}

void Events::UpdateList(const protocol::EventListResponseModule& message) {
    std::map<int32_t, RunningEventState> next;
    DuplicateEntries duplicates("Events", "event");
    for (const auto& entry : message.events) {
        if (next.count(entry.uniqueId) > 0) {
            // A second entry would overwrite the first and lose the start or end already remembered for it.
            duplicates.Add(entry.uniqueId);
            continue;
        }
        RunningEventState state;
        if (auto held = RunningEvents.find(entry.uniqueId); held != RunningEvents.end()) state = held->second;
        Apply(state, entry);
        state.EndTime = entry.endTime;
        if (pendingStarted.erase(entry.uniqueId) > 0) state.Started = true;
        if (auto ending = pendingAboutToEnd.find(entry.uniqueId); ending != pendingAboutToEnd.end()) {
            state.AboutToEnd = true;
            state.EndTime = ending->second;
            pendingAboutToEnd.erase(ending);
        }
        next[entry.uniqueId] = state;
    }
    duplicates.Report();
    RunningEvents = std::move(next);
}

void Events::Update(const protocol::EventResponseModule& message) {
    if (auto held = RunningEvents.find(message.uniqueId); held != RunningEvents.end()) Apply(held->second, message);
}

void Events::SetEventStarted(const protocol::EventStartedResponseModule& message) {
    if (auto held = RunningEvents.find(message.uniqueId); held != RunningEvents.end()) {
        held->second.Started = true;
    } else {
        pendingStarted.insert(message.uniqueId);
    }
}

void Events::SetEventAboutToEnd(const protocol::EventAboutToEndResponseModule& message) {
    if (auto held = RunningEvents.find(message.uniqueId); held != RunningEvents.end()) {
        held->second.AboutToEnd = true;
        held->second.EndTime = message.endTime;
    } else {
        pendingAboutToEnd[message.uniqueId] = message.endTime;
    }
}

void Events::SetEventEnded(const protocol::EventEndedResponseModule& message) {
    auto held = RunningEvents.find(message.uniqueId);
    if (held == RunningEvents.end()) {
        RunningEventState state;
        Apply(state, message);
        state.EndTime = ServerTime::GetCurrentServerTime();
        held = RunningEvents.emplace(message.uniqueId, state).first;
    }
    held->second.Ended = true;
}

const RunningEventState* Events::Find(int32_t uniqueId) const {
    auto held = RunningEvents.find(uniqueId);
    return held == RunningEvents.end() ? nullptr : &held->second;
}

}  // namespace tolvan
