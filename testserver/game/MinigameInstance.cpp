/*
 * Runs a herding minigame by the world's clock. The constructor builds areas, objectives and
 * actors, and Join sends a session that state. Push checks a requested path and gives the actor a
 * walk that starts after its surprise. Update, which Push also calls first, carries time forward:
 * it announces runs whose surprise is over, hands ended ones to Arrive and lets idle actors
 * wander. Arrive may put an actor to sleep, raise the progress and end in Complete. Once spawned,
 * actors change their walk through SetWalk, which keeps the members' scenes in step.
 */
#include "testserver/game/MinigameInstance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "protocol/FollowPathActivityModule.h"
#include "protocol/MinigameActorPathRequestModule.h"
#include "protocol/MinigameActorSpawnModule.h"
#include "protocol/MinigameProgressResponseModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/SleepActivityModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/QuestBook.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

namespace {

constexpr const char* kInsideArea = "Tolvan.ConditionObjectsInsideArea";
// The client's path may bend around obstacles: it may be this much longer than the push.
constexpr float kDetourFactor = 2.0f;
// A path may begin this far from where the server has the actor (the client sees it late).
constexpr float kStartTolerance = 1.5f;
// Actors of one spawn entry stand this far apart across their area, at most.
constexpr float kActorSpacing = 1.5f;
// An idle actor thinks about wandering this often.
constexpr std::int64_t kIdleLookMs = 1000;

protocol::Vector3fModule Unit() { return protocol::Vector3fModule(1.0f, 1.0f, 1.0f); }
protocol::Vector3fModule Facing(float yaw) { return protocol::Vector3fModule(0.0f, yaw, 0.0f); }

}  // namespace

// The areas come first: they take the first object ids, and AreaOf must find them before actors
// can be placed. The cooldown is widened to 64 bits before it is turned from seconds into
// milliseconds, 300 becoming 300000. Mixing the desc id into the random seed repeats the same seed
// for the same world seed, yet gives different minigames different ones.
MinigameInstance::MinigameInstance(GameWorld& world_, const ScenarioScene& scene, const nlohmann::json& record,
                                   bool resting_)
    : world(world_),
      descId(scene.minigame.descId),
      questDescId(record.value("questDescId", 0)),
      cooldownMs(static_cast<std::int64_t>(record.value("cooldown", 0)) * 1000),
      nextObjectId(scene.minigame.firstObjectId),
      field(scene.minigame.field),
      random(world_.Seed() * 7919u + static_cast<std::uint64_t>(scene.minigame.descId)),
      resting(resting_) {
    MakeAreas(scene);
    ReadQuest();
    // With no actors there is nothing to push, and SpawnFor stops after the areas, so no client is
    // sent the progress that would start the minigame.
    if (resting) {
        Log("minigame " + std::to_string(descId) + " rests until its cooldown is over");
        return;
    }
    for (const nlohmann::json& entry : record.value("spawnEntries", nlohmann::json::array())) {
        const Area* area = AreaOf(entry.value("areaDescId", 0));
        if (area == nullptr) {
            Log("minigame " + std::to_string(descId) + ": no area " + std::to_string(entry.value("areaDescId", 0)) +
                " in the scene for its actors");
            continue;
        }
        MakeActors(*area, entry.value("actorDescId", 0), entry.value("amount", 0));
    }
    Log("minigame " + std::to_string(descId) + " starts with " + std::to_string(actors.size()) + " actors");
}

// Object ids run on in scene order: with a first id of 100 and two areas, these get 100 and 101
// and the first actor gets 102. An area without a record is still added, with radius 0, so only a
// run that ends exactly on its centre counts there.
void MinigameInstance::MakeAreas(const ScenarioScene& scene) {
    for (const ScenarioPlace& placed : scene.minigame.areas) {
        const nlohmann::json* record = world.Records().Find(placed.descId);
        areas.push_back(Area{placed.descId, placed.position, record != nullptr ? record->value("radius", 0.0f) : 0.0f,
                             nextObjectId++});
    }
}

// In a row across the area, so that each can be told apart and tapped.
void MinigameInstance::MakeActors(const Area& area, std::int32_t actorDescId, int amount) {
    const nlohmann::json* record = world.Records().Find(actorDescId);
    if (record == nullptr || amount <= 0) {
        Log("minigame " + std::to_string(descId) + ": no actors of " + std::to_string(actorDescId));
        return;
    }
    const nlohmann::json stats = record->value("actorStats", nlohmann::json::object());
    // The row shrinks to fit a small area: 4 actors in a radius of 1 get min(1.5, 2 / 4) = 0.5 and
    // stand at -0.75, -0.25, 0.25 and 0.75 along z from the centre. With a radius of 3, 3 actors
    // keep the full 1.5.
    const float spacing = std::min(kActorSpacing, 2.0f * area.radius / static_cast<float>(amount));
    const std::int64_t now = world.Clock().Now();
    for (int i = 0; i < amount; ++i) {
        Actor actor;
        actor.objId = nextObjectId++;
        actor.descId = actorDescId;
        actor.runTargetDistance = record->value("runTargetDistance", 0.0f);
        actor.runSpeed = stats.value("runSpeed", 1.0f);
        actor.walkSpeed = stats.value("walkSpeed", 1.0f);
        actor.idleMoveChance = record->value("idleMoveChance", 0.0f);
        actor.idleMoveRadius = record->value("idleMoveRadius", 0.0f);
        actor.maxRunDurationMs = record->value("maxRunDuration", 0);
        // A negative duration counts as none; it would otherwise put the start of a run before its
        // push.
        actor.surpriseMs = std::max(0, record->value("surpriseDuration", 0));
        actor.home = {area.centre.x, area.centre.y,
                      area.centre.z + (static_cast<float>(i) - static_cast<float>(amount - 1) / 2.0f) * spacing};
        actor.walk = ActorWalk(actor.home);
        actor.nextIdleLook = now + kIdleLookMs;
        actors.push_back(actor);
    }
}

// Each condition becomes an objective, whether it can be counted here or not, so that progress[i]
// stays the count of the quest's i-th condition when the list is sent. Without a quest record
// there are no objectives: no actor falls asleep and the minigame does not complete.
void MinigameInstance::ReadQuest() {
    const nlohmann::json* quest = world.Records().Find(questDescId);
    if (quest == nullptr)
        Log("minigame " + std::to_string(descId) + ": its quest " + std::to_string(questDescId) + " has no record");
    const nlohmann::json conditions = quest != nullptr ? quest->value("conditions", nlohmann::json::array()) : nlohmann::json::array();
    for (const nlohmann::json& condition : conditions) {
        Objective objective;
        objective.target = condition.value("targetCount", 0);
        // Only actors brought into an area count here; any other objective is never met.
        if (condition.value("$type", "") == kInsideArea) {
            objective.actorDescId = condition.value("objectDescId", 0);
            objective.areaDescId = condition.value("areaDescId", 0);
        }
        objectives.push_back(objective);
    }
    progress.assign(objectives.size(), 0);
}

// A second Join by the same session does nothing, so it is neither sent the spawns nor paid twice.
// Members are held as plain pointers: a session must Leave before it is destroyed.
void MinigameInstance::Join(GameSession& session) {
    if (std::find(members.begin(), members.end(), &session) != members.end()) return;
    members.push_back(&session);
    SpawnFor(session);
}

// The actors and the progress stay as they are for the others. A session that leaves before
// completion is not among those paid.
void MinigameInstance::Leave(GameSession& session) { std::erase(members, &session); }

// What the minigame holds now: its areas, each actor where it stands and what it does, and
// the progress, which starts the minigame on the client.
void MinigameInstance::SpawnFor(GameSession& session) const {
    for (const Area& area : areas) {
        session.Send(protocol::SpawnableObjectSpawnModule(area.objId, area.descId, Facing(0.0f), ToWire(area.centre), Unit()));
        session.Scene().Add(SceneObject{area.objId, area.descId, "area", 0, ActorWalk(area.centre), area.radius});
    }
    if (resting) return;
    const std::int64_t now = world.Clock().Now();
    for (const Actor& actor : actors) {
        const Point at = actor.walk.PositionAt(now);
        const nlohmann::json* record = world.Records().Find(actor.descId);
        session.Send(protocol::MinigameActorSpawnModule(actor.objId, actor.descId, Facing(270.0f), ToWire(at), Unit()));
        // SetWalk later looks this entry up by object id to keep its walk current.
        session.Scene().Add(SceneObject{actor.objId, actor.descId, "minigame actor", 0, actor.walk,
                                        record != nullptr ? record->value("radius", 0.5f) : 0.5f});
        // Sent after the spawn, because the activity refers to the actor by the object id the
        // spawn introduces.
        SendMotion(session, actor, now);
    }
    SendProgress(session);
}

// Brings a newcomer into motion already under way: a sleeper is sent as asleep, a walk with only
// what is left of it from `now`, and an ended walk not at all. A run not yet announced is held
// back, because AnnounceRun will send it to every member, this one included.
void MinigameInstance::SendMotion(GameSession& session, const Actor& actor, std::int64_t now) const {
    if (actor.asleep) return session.Send(protocol::SleepActivityModule(actor.objId));
    if (now >= actor.walk.EndTime() || (actor.running && !actor.runAnnounced)) return;
    const ActorWalk left = actor.walk.From(now);
    if (actor.running) {
        session.Send(protocol::RunPathActivityModule(actor.objId, left.StartTime(), left.Speed(), left.DurationMs(),
                                                     ToWirePath(left.Corners())));
    } else {
        session.Send(protocol::FollowPathActivityModule(actor.objId, ToWirePath(left.Corners()), left.StartTime(),
                                                        left.DurationMs()));
    }
}

std::vector<std::int32_t> MinigameInstance::Actors() const {
    std::vector<std::int32_t> ids;
    for (const Actor& actor : actors) ids.push_back(actor.objId);
    return ids;
}

bool MinigameInstance::IsAsleep(std::int32_t objId) const {
    return std::any_of(actors.begin(), actors.end(), [&](const Actor& a) { return a.objId == objId && a.asleep; });
}

MinigameInstance::Actor* MinigameInstance::Find(std::int32_t objId) {
    const auto it = std::find_if(actors.begin(), actors.end(), [&](const Actor& a) { return a.objId == objId; });
    return it != actors.end() ? &*it : nullptr;
}

// If the scene places several areas of one desc, the first is the one used, both for spawning and
// for counting.
const MinigameInstance::Area* MinigameInstance::AreaOf(std::int32_t areaDescId) const {
    const auto it = std::find_if(areas.begin(), areas.end(), [&](const Area& a) { return a.descId == areaDescId; });
    return it != areas.end() ? &*it : nullptr;
}

// Gives the first reason against a push, or an empty string when it may go ahead. The order
// matters: the null check guards the reads of the actor below it, and the corner count guards
// corners.front(). A wandering actor is not refused, so a push can interrupt its stroll.
std::string MinigameInstance::Refusal(const Actor* actor, const std::vector<Point>& corners, std::int64_t now) const {
    if (resting) return "the minigame rests until its cooldown is over";
    if (actor == nullptr) return "it is no actor of the minigame";
    if (complete) return "the minigame is over";
    if (actor->asleep) return "it sleeps";
    if (actor->running && now < actor->walk.StartTime()) return "it is surprised";
    if (actor->running && now < actor->walk.EndTime()) return "it still runs";
    if (corners.size() < 2) return "the path goes nowhere";
    // Measured against the server's position at `now`: a start 1.2 away passes, one 1.6 away does
    // not.
    if (Distance(actor->walk.PositionAt(now), corners.front()) > kStartTolerance) return "the path starts elsewhere";
    for (const Point& corner : corners)
        if (!field.Contains(corner)) return "the path leaves the minigame's field at " + Where(corner);
    return {};
}

void MinigameInstance::Push(GameSession& from, const protocol::MinigameActorPathRequestModule& request) {
    const std::int64_t now = world.Clock().Now();
    // Settles what is due before the push is judged: an actor whose run has just ended may now be
    // asleep, or its arrival may have completed the minigame.
    Update(now);
    Actor* actor = Find(request.objId);
    const std::vector<Point> corners = FromWirePath(request.path ? &*request.path : nullptr);
    const auto refuse = [&](const std::string& reason) {
        from.Log("minigame actor " + std::to_string(request.objId) + " not pushed: " + reason);
    };
    if (const std::string why = Refusal(actor, corners, now); !why.empty()) return refuse(why);
    // The run starts where the server has the actor; the client's first corner is where it saw it.
    std::vector<Point> run = corners;
    // Refusal has made sure that there are at least two corners, so front() exists and the path
    // still leads somewhere after it.
    run.front() = actor->walk.PositionAt(now);
    // The walk begins in the future when there is a surprise; a running actor whose walk has not
    // started yet is what Refusal calls surprised.
    ActorWalk walk(run, now + actor->surpriseMs, actor->runSpeed);
    // The length is taken after the start was corrected. An actor with a target distance of 5 may
    // be sent along at most 10.
    if (walk.Length() > actor->runTargetDistance * kDetourFactor) return refuse("the path runs farther than the actor can");
    // A limit of 0 means no limit. A run that takes too long is cut short here, while one that is
    // too far was refused above.
    if (actor->maxRunDurationMs > 0 && walk.DurationMs() > actor->maxRunDurationMs) {
        walk = walk.Until(actor->maxRunDurationMs);
        from.Log("minigame actor " + std::to_string(actor->objId) + " runs only " +
                 std::to_string(actor->maxRunDurationMs) + " ms of its path");
    }
    // While `running` is set and `runAnnounced` is not, Update waits for the walk's start time and
    // then announces it.
    actor->running = true;
    actor->runAnnounced = false;
    actor->wandering = false;
    SetWalk(*actor, std::move(walk));
    Log("minigame actor " + std::to_string(actor->objId) + " is surprised for " + std::to_string(actor->surpriseMs) +
        " ms");
    // Without a surprise there is nothing to wait for, so the run is sent now and not at the next
    // Update.
    if (actor->surpriseMs == 0) AnnounceRun(*actor);
}

// The surprise is over: everyone sees the actor run from where it stood.
void MinigameInstance::AnnounceRun(Actor& actor) {
    // Set so that Update announces each run once. The start time sent is the walk's own and not
    // the moment of sending, so a late Update does not shift the run.
    actor.runAnnounced = true;
    const ActorWalk& walk = actor.walk;
    SendAll(protocol::RunPathActivityModule(actor.objId, walk.StartTime(), walk.Speed(), walk.DurationMs(),
                                            ToWirePath(walk.Corners())));
    Log("minigame actor " + std::to_string(actor.objId) + " runs to " + Where(walk.Destination()));
}

// The order of the checks counts: a run that both began and ended since the last call is announced
// before it is settled, so the members still get its path ahead of the sleep.
void MinigameInstance::Update(std::int64_t now) {
    for (Actor& actor : actors) {
        if (actor.running && !actor.runAnnounced && now >= actor.walk.StartTime()) AnnounceRun(actor);
        if (actor.running && now >= actor.walk.EndTime()) Arrive(actor);
        if (actor.wandering && now >= actor.walk.EndTime()) actor.wandering = false;
        // Looks missed by a long pause are not made up for.
        if (now - actor.nextIdleLook > kIdleLookMs) actor.nextIdleLook = now;
        // Each look is taken at its own due time, not at `now`. Due at 5000 with `now` at 6000,
        // the looks at 5000 and 6000 are both taken, and the second starts nothing if the first
        // began a walk that ends after 6000. Due at 5000 with `now` at 9300, a single look at 9300
        // remains and the next is due at 10300. The due time moves on for sleeping and running
        // actors too.
        for (; actor.nextIdleLook <= now; actor.nextIdleLook += kIdleLookMs)
            if (!complete && !actor.asleep && !actor.running && actor.nextIdleLook >= actor.walk.EndTime())
                Wander(actor, actor.nextIdleLook);
    }
}

// An idle actor ambles to a point around where it was spawned, at its walking pace.
void MinigameInstance::Wander(Actor& actor, std::int64_t at) {
    // The chance is drawn once a look: at 0.25, about one look in four gets past this line. An
    // actor without a radius takes no number from the random source that all actors share.
    if (actor.idleMoveRadius <= 0.0f || !random.Chance(actor.idleMoveChance)) return;
    const float angle = random.Between(0.0f, 6.2831853f);
    const float reach = random.Between(0.0f, actor.idleMoveRadius);
    // Measured from home and not from where the actor stands, so that one stroll after another
    // cannot carry it away. The height stays that of home.
    const Point target{actor.home.x + std::cos(angle) * reach, actor.home.y, actor.home.z + std::sin(angle) * reach};
    const Point from = actor.walk.PositionAt(at);
    // An unsuitable target is not drawn again; the actor stays where it is until a later look.
    if (!field.Contains(target) || Distance(from, target) < 0.05f) return;
    actor.wandering = true;
    // Starts at the look's due time, which may lie a little before the present.
    SetWalk(actor, ActorWalk({from, target}, at, actor.walkSpeed));
    SendAll(protocol::FollowPathActivityModule(actor.objId, ToWirePath(actor.walk.Corners()), at,
                                               actor.walk.DurationMs()));
    Log("minigame actor " + std::to_string(actor.objId) + " wanders to " + Where(target));
}

// The actor rests where its run ended: inside an area an objective still needs it for, it
// falls asleep there and counts; anywhere else it may be pushed again.
void MinigameInstance::Arrive(Actor& actor) {
    actor.running = false;
    const Point at = actor.walk.Destination();
    // A standing walk replaces the ended run, so that later position checks and newcomers find the
    // actor at rest here.
    SetWalk(actor, ActorWalk(at));
    // An arrival counts for one objective at most: the first that wants this kind of actor, is not
    // yet full and whose area holds the point, its edge included. If the objective wants 2 and has
    // 2, a third actor stays awake and can be pushed out again.
    for (std::size_t i = 0; i < objectives.size() && !complete; ++i) {
        const Objective& objective = objectives[i];
        const Area* area = AreaOf(objective.areaDescId);
        if (objective.actorDescId != actor.descId || area == nullptr || progress[i] >= objective.target ||
            Distance(at, area->centre) > area->radius)
            continue;
        actor.asleep = true;
        ++progress[i];
        SendAll(protocol::SleepActivityModule(actor.objId));
        Log("minigame actor " + std::to_string(actor.objId) + " sleeps in area " + std::to_string(objective.areaDescId) +
            ": " + std::to_string(progress[i]) + " of " + std::to_string(objective.target));
        // The new count goes out before Complete runs, so the clients have the full progress
        // before any reward.
        for (GameSession* member : members) SendProgress(*member);
        bool met = true;
        // Every objective has to be full: with targets 2 and 1, progress of 2 and 0 is not enough.
        for (std::size_t k = 0; k < objectives.size(); ++k) met = met && progress[k] >= objectives[k].target;
        if (met) Complete(world.Clock().Now());
        return;
    }
    Log("minigame actor " + std::to_string(actor.objId) + " stops at " + Where(at));
}

// Everyone who herded with the others is paid.
void MinigameInstance::Complete(std::int64_t now) {
    // From here on Refusal turns pushes away, Update starts no more wandering and Arrive counts
    // nothing, though runs under way still end. MinigameHall adds the cooldown to `completedAt`.
    // Payment goes to the sessions that are members at this moment.
    complete = true;
    completedAt = now;
    Log("minigame quest " + std::to_string(questDescId) + " complete");
    for (GameSession* member : members) QuestBook::PayQuestRewards(*member, questDescId);
}

// The scenes hold copies, so assigning `actor.walk` alone would leave them with the old path. A
// member whose scene lacks the object is passed over.
void MinigameInstance::SetWalk(Actor& actor, ActorWalk walk) {
    actor.walk = std::move(walk);
    for (GameSession* member : members)
        if (SceneObject* object = member->Scene().Find(actor.objId)) object->walk = actor.walk;
}

void MinigameInstance::SendAll(const protocol::IModule& module) {
    for (GameSession* member : members) member->Send(module);
}

// Sends the whole list of counts and not the change, so the same message serves to start a
// newcomer and to update a member.
void MinigameInstance::SendProgress(GameSession& session) const {
    protocol::QuestModule quest;
    quest.descId = questDescId;
    quest.conditionProgress = protocol::List<std::int32_t>(progress);
    session.Send(protocol::MinigameProgressResponseModule(descId, quest));
}

void MinigameInstance::Log(const std::string& line) { world.Log().Line(line); }

}  // namespace tolvan::testserver
