#pragma once

// The timed event this server runs in every session, on the session's clock: listed and
// started when the play session comes to its events (the start reloads the farm and opens a
// popup, so it waits for a quiet moment), its points for the day's work a little later, the
// approaching end and the end; and a private offer made beside it. The event's record is the
// design data's (noRainOnFarmDuringEvent keeps the rain off the farm while it runs); its
// premium pass is sold by the events rule.

#include <cstdint>

#include "protocol/EventListEntryResponseModule.h"

namespace tolvan::testserver {

class GameSession;
struct RunningEvent;

class TimedEvents {
public:
    static constexpr std::int32_t UniqueId = 7001;
    static constexpr std::int32_t DescId = 610001;
    static constexpr std::int32_t ExperienceDescId = 90004;
    static constexpr std::int64_t StartMs = 560'000;
    static constexpr std::int64_t PointsMs = 586'000;
    static constexpr std::int32_t Points = 250;
    static constexpr std::int64_t PrivateOfferMs = 566'500;
    static constexpr std::int32_t PrivateOfferDescId = 620001;
    static constexpr std::int64_t AboutToEndMs = 1'500'000;
    static constexpr std::int64_t EndMs = 1'800'000;

    // Puts the event's course on the session's clock.
    static void Schedule(GameSession& session);
    // The event's state as the client reads it.
    static protocol::EventListEntryResponseModule Entry(const RunningEvent& event);
    static void SendState(GameSession& session, const RunningEvent& event);
    static RunningEvent* Find(GameSession& session, std::int32_t uniqueId);
    // The private offers the player has now, as the client's list.
    static void SendPrivateOffers(GameSession& session);

private:
    static void Start(GameSession& session);
    static void AddPoints(GameSession& session);
    static void End(GameSession& session);
};

}  // namespace tolvan::testserver
