/*
 * Runs one timed event and one private offer through a session by placing callbacks on the
 * session's clock. The callbacks share the player's state: the start adds a RunningEvent to
 * Events, later steps look it up again by UniqueId, and the end removes it. Because the points,
 * the warning and the end search afresh, each does nothing when the record is already gone. The
 * event list at the start, the state update and the closing message are filled through Entry, so
 * they agree on the fields they share.
 */
#include "testserver/game/TimedEvents.h"

#include <string>
#include <vector>

#include "protocol/EventAboutToEndResponseModule.h"
#include "protocol/EventEndedResponseModule.h"
#include "protocol/EventListResponseModule.h"
#include "protocol/EventResponseModule.h"
#include "protocol/EventStartedResponseModule.h"
#include "protocol/PrivateOfferResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/PlayerState.h"

namespace tolvan::testserver {

// The callbacks hold the session by reference, so it must outlive the steps still queued on its
// clock.
void TimedEvents::Schedule(GameSession& session) {
    session.Later(StartMs, [&session] { Start(session); });
    session.Later(PrivateOfferMs, [&session] {
        // Storing by the offer's id keeps one start time per offer: making it again would restart
        // the time, not add a second entry.
        session.Player().PrivateOffers[PrivateOfferDescId] = session.Now();
        SendPrivateOffers(session);
        session.Log("a private offer for the player: offer " + std::to_string(PrivateOfferDescId));
    });
    session.Later(PointsMs, [&session] { AddPoints(session); });
    // At the set times the warning comes 1'800'000 - 1'500'000 = 300'000 ms, five minutes, before
    // the end.
    session.Later(AboutToEndMs, [&session] {
        if (RunningEvent* event = Find(session, UniqueId))
            session.Send(protocol::EventAboutToEndResponseModule(DescId, event->endsAt, UniqueId));
    });
    session.Later(EndMs, [&session] { End(session); });
}

void TimedEvents::SendPrivateOffers(GameSession& session) {
    protocol::PrivateOfferResponseModule list;
    for (const auto& [offerDescId, startTime] : session.Player().PrivateOffers)
        list.activeOffers.emplace_back(offerDescId, startTime);
    session.Send(list);
}

protocol::EventListEntryResponseModule TimedEvents::Entry(const RunningEvent& event) {
    protocol::EventListEntryResponseModule entry;
    entry.descId = event.descId;
    entry.uniqueId = event.uniqueId;
    entry.experienceModule = protocol::ExperienceModule(ExperienceDescId, event.experience);
    entry.availableOffers = event.offers;
    entry.isPremium = event.passBought;
    entry.endTime = event.endsAt;
    entry.claimedOrderboardRewardsCount = event.claimedOrderboardRewards;
    return entry;
}

// Goes through Entry so an update matches the list; the end time is not passed on in this message.
void TimedEvents::SendState(GameSession& session, const RunningEvent& event) {
    const protocol::EventListEntryResponseModule entry = Entry(event);
    session.Send(protocol::EventResponseModule(entry.descId, entry.claimedOrderboardRewardsCount, entry.uniqueId,
                                               entry.experienceModule, entry.availableOffers, entry.isPremium));
}

// The pointer leads into the player's own Events, so changes made through it last; look it up
// again after an entry is added or removed.
RunningEvent* TimedEvents::Find(GameSession& session, std::int32_t uniqueId) {
    for (RunningEvent& event : session.Player().Events)
        if (event.uniqueId == uniqueId) return &event;
    return nullptr;
}

void TimedEvents::Start(GameSession& session) {
    RunningEvent event;
    event.uniqueId = UniqueId;
    event.descId = DescId;
    // Counted from the moment the start runs: 1'800'000 - 560'000 = 1'240'000 ms later.
    event.endsAt = session.Now() + (EndMs - StartMs);
    // Recorded before the list is built, so the client has the event's entry when the started
    // message names it.
    session.Player().Events.push_back(event);
    protocol::EventListResponseModule list;
    for (const RunningEvent& running : session.Player().Events) list.events.push_back(Entry(running));
    session.Send(list);
    session.Send(protocol::EventStartedResponseModule(UniqueId));
    session.Log("the harvest fair starts: event " + std::to_string(UniqueId));
}

void TimedEvents::AddPoints(GameSession& session) {
    RunningEvent* event = Find(session, UniqueId);
    if (event == nullptr) return;
    event->experience += Points;
    SendState(session, *event);
    session.Log("the harvest fair gives " + std::to_string(Points) + " event points for the day's work");
}

void TimedEvents::End(GameSession& session) {
    RunningEvent* event = Find(session, UniqueId);
    if (event == nullptr) return;
    const protocol::EventListEntryResponseModule entry = Entry(*event);
    protocol::EventEndedResponseModule ended;
    ended.descId = entry.descId;
    ended.uniqueId = entry.uniqueId;
    ended.experienceModule = entry.experienceModule;
    ended.isPremium = entry.isPremium;
    ended.trophyDescId = -1;
    ended.coinsEarned = 0;
    session.Send(ended);
    // The closing message is filled from the record, so the erase comes after it; event must not
    // be used from here on.
    std::erase_if(session.Player().Events, [](const RunningEvent& running) { return running.uniqueId == UniqueId; });
    session.Send(protocol::EventListResponseModule(std::vector<protocol::EventListEntryResponseModule>{}));
    session.Log("the harvest fair ends: event " + std::to_string(UniqueId));
}

}  // namespace tolvan::testserver
