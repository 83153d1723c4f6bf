#include "economy/Events.h"

#include <string>

#include "core/DuplicateEntries.h"
#include "economy/records/EventDesc.h"
#include "engine/app/Log.h"
#include "world/frontend/FrontEnd.h"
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

std::shared_ptr<const EventDesc> Events::EventDescOf(const RunningEventState& state) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<EventDesc>(state.DescId) : nullptr;
    if (desc == nullptr) engine::Debug::LogError("Events: there is no event record " + std::to_string(state.DescId));
    return desc;
}

std::set<int32_t> Events::Collect(const std::function<std::set<int32_t>(const EventDesc&)>& query) const {
    std::set<int32_t> found;
    for (const auto& [uniqueId, state] : RunningEvents) {
        if (state.Ended) continue;
        if (const auto desc = EventDescOf(state)) found.merge(query(*desc));
    }
    return found;
}

std::set<int32_t> Events::GetEventRecipesForBuilding(int32_t buildingDescId) const {
    return Collect([buildingDescId](const EventDesc& desc) { return desc.GetEventRecipesForBuilding(buildingDescId); });
}

std::set<int32_t> Events::GetCropCyclesForPlot(int32_t plotDescId) const {
    return Collect([plotDescId](const EventDesc& desc) { return desc.GetCropCyclesForPlot(plotDescId); });
}

bool Events::AnyRunningEventForbidsRainOnFarms() const {
    for (const auto& [uniqueId, state] : RunningEvents) {
        if (state.Ended) continue;
        if (const auto desc = EventDescOf(state); desc != nullptr && desc->noRainOnFarmDuringEvent) return true;
    }
    return false;
}

bool Events::HasAnyOfferAvailable() const {
    for (const auto& [uniqueId, state] : RunningEvents)
        if (!state.Ended && !state.AvailableOffers.empty()) return true;
    return false;
}

int64_t Events::MostRecentEventOfferTime() const {
    int64_t earliest = 0;
    for (const auto& [uniqueId, state] : RunningEvents) {
        if (state.Ended || state.AvailableOffers.empty()) continue;
        if (earliest == 0 || state.EndTime < earliest) earliest = state.EndTime;
    }
    return earliest;
}

const RunningEventState* Events::GetFirstRunningEventWithEventPass() const {
    for (const auto& [uniqueId, state] : RunningEvents) {
        if (state.Ended) continue;
        if (const auto desc = EventDescOf(state); desc != nullptr && desc->HasEventExperience()) return &state;
    }
    return nullptr;
}

const RunningEventState* Events::Find(int32_t uniqueId) const {
    auto held = RunningEvents.find(uniqueId);
    return held == RunningEvents.end() ? nullptr : &held->second;
}

}  // namespace tolvan
