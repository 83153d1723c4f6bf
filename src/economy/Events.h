#pragma once

// The timed events that run now, in the order the server's list first named them, with the
// start, approaching-end and end notices that came before the list remembered for it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "economy/RunningEvent.h"
#include "engine/ui/Sprite.h"
#include "protocol/EventAboutToEndResponseModule.h"
#include "protocol/EventEndedResponseModule.h"
#include "protocol/EventListResponseModule.h"
#include "protocol/EventResponseModule.h"
#include "protocol/EventStartedResponseModule.h"

namespace tolvan {

class EventDesc;
class ProductDesc;

class Events {
public:
    Events() = default;

    // Drops the events not listed (without any end handling), adds the new ones and updates
    // the others; a start or approaching end remembered for a listed id happens now.
    void UpdateList(const protocol::EventListResponseModule& message);
    // Updates the held event with that unique id; nothing for an unknown one.
    void Update(const protocol::EventResponseModule& message);
    // A start or approaching end for an event not held yet is remembered for it.
    void SetEventStarted(const protocol::EventStartedResponseModule& message);
    void SetEventAboutToEnd(const protocol::EventAboutToEndResponseModule& message);
    // Ends the held event, or one built from the message that lives only for its popups.
    void SetEventEnded(const protocol::EventEndedResponseModule& message);

    // A listed event, or an ended one the list never held while its popups are due.
    RunningEvent* Find(int32_t uniqueId) const;
    std::shared_ptr<RunningEvent> FindShared(int32_t uniqueId) const;

    // What the events that run now add to other features. An event the server has ended
    // adds nothing more, though it stays listed until the next list leaves it out.
    std::set<int32_t> GetEventRecipesForBuilding(int32_t buildingDescId) const;
    std::set<int32_t> GetCropCyclesForPlot(int32_t plotDescId) const;
    bool AnyRunningEventForbidsRainOnFarms() const;
    // Whether some event offers something now, and the end of the earliest such event (0
    // when none does): what the event's timed-offer button shows.
    bool HasAnyOfferAvailable() const;
    int64_t MostRecentEventOfferTime() const;
    // When an event's product stops selling: with its event, or for a product paid with real
    // money the event's early-end minutes before; -1, logged, when no event offers it.
    int64_t GetEventOfferEndTime(const ProductDesc& eventProductDesc) const;
    // The first event with event experience (a level track and a pass), or null.
    RunningEvent* GetFirstRunningEventWithEventPass() const;
    // The first event whose orders pay a bonus from its reward pool, or null.
    RunningEvent* GetFirstRunningEventWithOrderboardBonus() const;
    // The header picture the first event that lists the board gives it; none when that
    // event has no picture for it, or no event lists the board.
    engine::SpriteRef GetOrderboardHeader(int32_t orderboardDescId) const;
    // The design record of a listed event; null (logged) when the design data lacks it.
    static std::shared_ptr<const EventDesc> EventDescOf(const RunningEvent& event);

    std::vector<std::shared_ptr<RunningEvent>> RunningEvents;
    // Ids whose notice came while no listed event had them. One occurrence an id: a repeated
    // notice for an id already waiting adds nothing, so the lists stay as short as the ids.
    std::vector<int32_t> awaitingEventStarted;
    std::vector<int32_t> awaitingEventAboutToEnd;

private:
    // The union over the running events of what `query` gives for each record.
    std::set<int32_t> Collect(const std::function<std::set<int32_t>(const EventDesc&)>& query) const;
    void Create(const protocol::EventListEntryResponseModule& entry);
    static bool Take(std::vector<int32_t>& awaiting, int32_t uniqueId);
    static void Remember(std::vector<int32_t>& awaiting, int32_t uniqueId);
    std::shared_ptr<RunningEvent> Listed(int32_t uniqueId) const;

    // The end time an approaching-end notice gave for an id not listed yet.
    std::map<int32_t, int64_t> awaitingEndTimes;
    // Ended events the list never held, kept until their popups have shown.
    std::vector<std::shared_ptr<RunningEvent>> endedUnlisted;
};

}  // namespace tolvan
