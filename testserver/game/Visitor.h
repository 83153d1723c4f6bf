#pragma once

// A second farmer on the player's farm, driven by the server: it appears at the farm's
// edge, walks server-timed paths between the scenario's waypoints, pauses, sometimes
// waves and sometimes helps harvest a bush. Every choice comes from the session's seeded
// generator and every time from the server clock, so one seed gives one visit.

#include <cstdint>

#include "testserver/game/ActorWalk.h"

namespace tolvan::testserver {

class GameSession;

class Visitor {
public:
    explicit Visitor(GameSession& session);

    // Spawns the visitor where its first walk starts and sends that walk.
    void Enter();
    // The next act once the current one is over; nothing while the visitor is not on the
    // scene the player is in.
    void Update();
    // An emote over the visitor.
    void Wave();
    // A player asked for a slot on a cooperative object: the visitor walks over and joins,
    // unless it is away or busy with another one.
    void HelpWith(std::int32_t objId);
    // Once it has entered, the visitor comes back each time the player's farm loads.
    void OnSceneLoaded(std::int64_t ownerId);

    bool IsPresent() const;
    std::int32_t ObjectId() const;
    // How long the server waits for the client's path before it walks its own.
    static constexpr std::int64_t kPathAnswerWaitMs = 2000;
    // Asks for client paths whatever the scenario says.
    void SetAskClientForPaths(bool ask) { askClient = ask; }

    // The server time of the visitor's next act.
    std::int64_t NextActAt() const { return nextActAt; }

private:
    void WalkTo(const Point& destination);
    // Follows up a path asked of the client: true while the visitor still waits.
    bool AwaitPath();
    void ScheduleAfter(const ActorWalk& walk);
    void Walk(std::vector<Point> corners);
    void HarvestWithTheFarmer();
    std::int32_t PickHarvestable();
    // Joins the cooperative object it walked to and waits there; true while it waits.
    bool WaitAtCoopObject();
    float WalkSpeed() const;

    GameSession& session;
    std::int64_t nextActAt = 0;
    std::int32_t harvestTarget = 0;
    // The cooperative object the visitor walks to, then the one it waits at.
    std::int32_t coopTarget = 0;
    std::int32_t coopWaitingAt = 0;
    bool entered = false;
    bool askClient = false;
    // A walk asked of the client: where to, and since when.
    bool awaitingPath = false;
    Point askedDestination;
    std::int64_t askedAt = 0;
};

}  // namespace tolvan::testserver
