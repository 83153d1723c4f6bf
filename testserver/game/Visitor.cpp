/*
 * Drives a scripted second farmer as a small state machine that Update advances. Enter puts the
 * farmer on the scene and starts its first walk; after that nextActAt, set from the end of a walk
 * plus a random pause, decides when Update may choose again. A walk goes straight to Walk, or
 * first through a path request that AwaitPath follows up. What happens on arrival is remembered in
 * harvestTarget, coopTarget and coopWaitingAt, where 0 means none. The visitor's position is not
 * stored here: it is read from the walk of its scene object.
 */
#include "testserver/game/Visitor.h"

#include <algorithm>
#include <string>

#include "protocol/EmoteResponseModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/ObjectInteractionUpdateResponseModule.h"
#include "protocol/RunPathActivityModule.h"
#include "testserver/game/CoopHarvest.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

namespace {

// The energy one harvest step of a bush costs the harvesting farmer.
constexpr std::int32_t kHarvestEnergy = 5;
// Given to a bush whose count is still negative when the visitor first harvests it.
constexpr std::int32_t kHarvestsPerBush = 3;
// Closer than this to where it is going, the visitor is already there: a walk of no length
// would only make the client re-join a path that starts where it ends.
constexpr float kArrivedDistance = 0.05f;

}  // namespace

// The scenario's path setting is read once here; SetAskClientForPaths can replace it afterwards.
Visitor::Visitor(GameSession& session_)
    : session(session_), askClient(session_.World().Scenario().Visitor().askClientForPaths) {}

// An object id of 0 means the scenario has no visitor.
bool Visitor::IsPresent() const {
    const std::int32_t objId = session.World().Scenario().Visitor().objId;
    return objId != 0 && session.Scene().Find(objId) != nullptr;
}

std::int32_t Visitor::ObjectId() const { return session.World().Scenario().Visitor().objId; }

float Visitor::WalkSpeed() const {
    // The farmer record's walk speed: the client shows a speed at or below the mean of
    // walk and run as a walk.
    const nlohmann::json* record = session.World().Records().Find(session.World().Scenario().Farmer().descId);
    // The same 3.0 stands in for a missing record, a missing actorStats and a missing walkSpeed.
    if (record == nullptr) return 3.0f;
    return record->value("actorStats", nlohmann::json::object()).value("walkSpeed", 3.0f);
}

// Used for the first arrival and for each return, so it clears what an earlier visit left
// unfinished. Without an object id or a first walk it does nothing, and entered stays as it was.
void Visitor::Enter() {
    const ScenarioVisitor& script = session.World().Scenario().Visitor();
    if (script.objId == 0 || script.firstWalk.empty()) return;
    entered = true;
    // A target or path request from before the scene was loaded again must not steer the new
    // visit.
    harvestTarget = 0;
    coopTarget = 0;
    coopWaitingAt = 0;
    awaitingPath = false;
    const Point start = script.firstWalk.front();
    protocol::FarmerSpawnModule farmer;
    farmer.objId = script.objId;
    farmer.descId = session.World().Scenario().Farmer().descId;
    farmer.position = ToWire(start);
    farmer.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
    farmer.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
    farmer.name = script.name;
    farmer.playerLevel = script.level;
    farmer.playerId = script.playerId;
    farmer.partSelection = script.appearance;
    session.Send(farmer);
    // Added before Walk, which looks the visitor up in the scene and returns without a word when
    // it is not there.
    session.Scene().Add(SceneObject{script.objId, farmer.descId, "farmer", script.playerId, ActorWalk(start), 0.4f});
    Walk(script.firstWalk);
}

void Visitor::OnSceneLoaded(std::int64_t ownerId) {
    // Home is the scenario's first scene, and the owner must be this player: the same scene loaded
    // for another owner brings no visitor.
    const bool home = session.Scene().SceneDescId() == session.World().Scenario().Scenes().front().scene;
    if (entered && home && ownerId == session.Player().PlayerId) Enter();
}

void Visitor::Walk(std::vector<Point> corners) {
    SceneObject* self = session.Scene().Find(ObjectId());
    if (self == nullptr || corners.empty()) return;
    // One reading of the clock serves both the stored walk and the message, so server and client
    // start the path at the same time.
    const std::int64_t now = session.Now();
    self->walk = ActorWalk(std::move(corners), now, WalkSpeed());
    // The corners were moved into the stored walk, so the message and the log read them from
    // there.
    const ActorWalk& walk = self->walk;
    session.Send(protocol::RunPathActivityModule(ObjectId(), now, walk.Speed(), walk.DurationMs(),
                                                 ToWirePath(walk.Corners())));
    session.Log("visitor " + std::to_string(ObjectId()) + " walks to " + Where(walk.Destination()) + " in " +
                std::to_string(walk.DurationMs()) + " ms");
    ScheduleAfter(walk);
}

void Visitor::ScheduleAfter(const ActorWalk& walk) {
    const ScenarioVisitor& script = session.World().Scenario().Visitor();
    const float pause = session.Random().Between(script.pauseMin, script.pauseMax);
    // The pause is in seconds: a walk ending at 20'000 with a pause of 2.5 gives the next act at
    // 22'500.
    nextActAt = walk.EndTime() + static_cast<std::int64_t>(pause * 1000.0f);
}

void Visitor::WalkTo(const Point& destination) {
    const SceneObject* self = session.Scene().Find(ObjectId());
    if (self == nullptr) return;
    if (Distance(self->walk.PositionAt(session.Now()), destination) < kArrivedDistance) {
        const ScenarioVisitor& script = session.World().Scenario().Visitor();
        const float pause = session.Random().Between(script.pauseMin, script.pauseMax);
        // No walk starts, so the pause counts from now instead of from a walk's end.
        nextActAt = session.Now() + static_cast<std::int64_t>(pause * 1000.0f);
        session.Log("visitor " + std::to_string(ObjectId()) + " stays at " + Where(destination));
        return;
    }
    if (askClient) {
        // The client finds the way on its navigation mesh; the movement rule checks it.
        awaitingPath = true;
        // Kept because AwaitPath needs the destination for a straight walk, and the time both to
        // measure the wait and to recognise a walk begun after the question.
        askedDestination = destination;
        askedAt = session.Now();
        session.RequestPath(ObjectId(), destination);
        return;
    }
    Walk({self->walk.PositionAt(session.Now()), destination});
}

// Ends the wait in one of two ways: a walk that started since the question is adopted, or the
// server walks straight to the asked destination. Asked at 10'000, an open request holds the
// visitor until 12'000. Even the call that ends the wait returns true, so Update chooses nothing
// in that pass.
bool Visitor::AwaitPath() {
    if (!awaitingPath) return false;
    const SceneObject* self = session.Scene().Find(ObjectId());
    if (session.HasPathRequest(ObjectId())) {
        if (session.Now() < askedAt + kPathAnswerWaitMs) return true;
        // No answer in time: the server's own straight path.
        Point dropped;
        session.TakePathRequest(ObjectId(), dropped);
        session.Log("visitor " + std::to_string(ObjectId()) + ": no path from the client in time");
    } else if (self != nullptr && self->walk.StartTime() >= askedAt && self->walk.Corners().size() > 1) {
        // The client's path was accepted and is being walked.
        awaitingPath = false;
        // This walk was not begun by Walk, so its pause has to be scheduled here.
        ScheduleAfter(self->walk);
        return true;
    }
    // Reached after a timeout, and also when the request is gone but no newer walk of at least two
    // corners was stored.
    awaitingPath = false;
    if (self != nullptr) Walk({self->walk.PositionAt(session.Now()), askedDestination});
    return true;
}

void Visitor::Wave() {
    const std::int32_t emote = session.World().Scenario().Visitor().waveEmote;
    // An emote of 0 means the scenario gives the visitor no wave.
    if (!IsPresent() || emote == 0) return;
    session.Send(protocol::EmoteResponseModule(ObjectId(), emote));
    session.Log("visitor waves");
}

void Visitor::Update() {
    // The order matters: AwaitPath must run before the time check, because nextActAt is not moved
    // while a path is awaited and may already be past.
    if (!IsPresent() || AwaitPath() || session.Now() < nextActAt) return;
    const ScenarioVisitor& script = session.World().Scenario().Visitor();
    // A target still set once nextActAt has passed means the walk to the bush is over.
    if (harvestTarget != 0) {
        HarvestWithTheFarmer();
        return;
    }
    if (WaitAtCoopObject()) return;
    // A wave does not use up the turn; the visitor may still set off in the same pass.
    if (session.Random().Chance(script.waveChance)) Wave();
    if (session.Random().Chance(script.harvestChance)) {
        if ((harvestTarget = PickHarvestable()) != 0) {
            const SceneObject* bush = session.Scene().Find(harvestTarget);
            // A bush at x = 10 with radius 0.5 puts the visitor at x = 10.9.
            const Point at = bush->walk.PositionAt(session.Now());
            // Beside the bush, not into it.
            WalkTo(Point{at.x + bush->radius + 0.4f, at.y, at.z});
            return;
        }
    }
    if (script.waypoints.empty()) return;
    WalkTo(script.waypoints[static_cast<std::size_t>(session.Random().Below(static_cast<int>(script.waypoints.size())))]);
}

// Collects candidates in the scene's order and draws once among them, so the same scene and seed
// give the same bush. Returns 0 when there is none, which harvestTarget reads as no target.
std::int32_t Visitor::PickHarvestable() {
    std::vector<std::int32_t> bushes;
    for (const std::int32_t objId : session.Scene().Order()) {
        const SceneObject* object = session.Scene().Find(objId);
        // Only a count of exactly 0 is used up; a negative count marks a bush not yet counted, and
        // it stays eligible.
        if (object->kind != "object" || object->harvestsLeft == 0) continue;
        const nlohmann::json* record = session.World().Records().Find(object->descId);
        if (record != nullptr && record->value("ViewType", "") == "Tolvan.InteractiveObjectView") bushes.push_back(objId);
    }
    return bushes.empty() ? 0 : bushes[static_cast<std::size_t>(session.Random().Below(static_cast<int>(bushes.size())))];
}

void Visitor::HelpWith(std::int32_t objId) {
    const SceneObject* object = session.Scene().Find(objId);
    if (!IsPresent() || object == nullptr || coopTarget != 0 || coopWaitingAt != 0) return;
    // Helping replaces a planned harvest; otherwise Update would harvest that bush on arriving at
    // the cooperative object.
    harvestTarget = 0;
    coopTarget = objId;
    const Point at = object->walk.PositionAt(session.Now());
    session.Log("visitor " + std::to_string(ObjectId()) + " comes to help with " + std::to_string(objId));
    // Takes the side opposite to the one used for bushes: x = 10 and radius 0.5 give x = 9.1.
    WalkTo(Point{at.x - object->radius - 0.4f, at.y, at.z});
}

bool Visitor::WaitAtCoopObject() {
    if (coopTarget != 0) {
        SceneObject* object = session.Scene().Find(coopTarget);
        // Cleared before joining, so a vanished object or a refused join is not tried again and
        // Update goes on to other errands.
        coopTarget = 0;
        if (object == nullptr || CoopHarvest::Join(session, *object, session.World().Scenario().Visitor().playerId) < 0)
            return false;
        CoopHarvest::SendParticipants(session, *object);
        coopWaitingAt = object->objId;
        session.Log("visitor waits at " + std::to_string(object->objId) + " for a second player");
        return true;
    }
    if (coopWaitingAt == 0) return false;
    const SceneObject* object = session.Scene().Find(coopWaitingAt);
    const std::int64_t me = session.World().Scenario().Visitor().playerId;
    // The visitor waits as long as its own player id is among the participants; an emptied list or
    // a missing object releases it.
    if (object != nullptr && std::any_of(object->participants.begin(), object->participants.end(),
                                         [me](const auto& taken) { return taken.first == me; }))
        return true;
    // The shared harvest is done: back to the visitor's own errands.
    coopWaitingAt = 0;
    return false;
}

void Visitor::HarvestWithTheFarmer() {
    SceneObject* bush = session.Scene().Find(harvestTarget);
    // Cleared first, so a bush that vanished during the walk ends the errand; nextActAt is then
    // unchanged and the next Update can choose again.
    harvestTarget = 0;
    if (bush == nullptr) return;
    // A fresh bush at -1 becomes 3 here and 2 after the next line; one emptied during the walk
    // stays at 0.
    if (bush->harvestsLeft < 0) bush->harvestsLeft = kHarvestsPerBush;
    bush->harvestsLeft -= bush->harvestsLeft > 0 ? 1 : 0;
    session.Send(protocol::ObjectInteractionUpdateResponseModule(bush->objId, kHarvestEnergy, bush->harvestsLeft));
    session.Log("visitor harvests " + std::to_string(bush->objId) + " with the farmer: " +
                std::to_string(bush->harvestsLeft) + " harvests left");
    nextActAt = session.Now() + 1000;
}

}  // namespace tolvan::testserver
