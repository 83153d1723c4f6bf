#include "testserver/game/QuestMinigame.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "protocol/MinigameActorPathRequestModule.h"
#include "protocol/MinigameActorSpawnModule.h"
#include "protocol/MinigameProgressResponseModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/SleepActivityModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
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

protocol::Vector3fModule Unit() { return protocol::Vector3fModule(1.0f, 1.0f, 1.0f); }
protocol::Vector3fModule Facing(float yaw) { return protocol::Vector3fModule(0.0f, yaw, 0.0f); }

}  // namespace

QuestMinigame::QuestMinigame(GameSession& session_) : session(session_) {}

void QuestMinigame::Clear() {
    descId = questDescId = 0;
    areas.clear();
    actors.clear();
    objectives.clear();
    progress.clear();
    complete = false;
}

void QuestMinigame::Spawn(const ScenarioScene& scene) {
    Clear();
    const ScenarioMinigame& data = scene.minigame;
    const nlohmann::json* record = data.descId != 0 ? session.World().Records().Find(data.descId) : nullptr;
    if (data.descId != 0 && record == nullptr) session.Log("minigame " + std::to_string(data.descId) + " has no record");
    if (record == nullptr) return;
    descId = data.descId;
    questDescId = record->value("questDescId", 0);
    field = data.field;
    nextObjectId = data.firstObjectId;
    SpawnAreas(scene);
    for (const nlohmann::json& entry : record->value("spawnEntries", nlohmann::json::array())) {
        const Area* area = AreaOf(entry.value("areaDescId", 0));
        if (area == nullptr) {
            session.Log("minigame " + std::to_string(descId) + ": no area " +
                        std::to_string(entry.value("areaDescId", 0)) + " in the scene for its actors");
            continue;
        }
        SpawnActors(*area, entry.value("actorDescId", 0), entry.value("amount", 0));
    }
    ReadQuest();
    session.Log("minigame " + std::to_string(descId) + " starts with " + std::to_string(actors.size()) + " actors");
    SendProgress();
}

void QuestMinigame::SpawnAreas(const ScenarioScene& scene) {
    for (const ScenarioPlace& placed : scene.minigame.areas) {
        const nlohmann::json* record = session.World().Records().Find(placed.descId);
        const Area area{placed.descId, placed.position, record != nullptr ? record->value("radius", 0.0f) : 0.0f};
        areas.push_back(area);
        const std::int32_t objId = nextObjectId++;
        session.Send(protocol::SpawnableObjectSpawnModule(objId, placed.descId, Facing(0.0f), ToWire(placed.position), Unit()));
        session.Scene().Add(SceneObject{objId, placed.descId, "area", 0, ActorWalk(placed.position), area.radius});
    }
}

// In a row across the area, so that each can be told apart and tapped.
void QuestMinigame::SpawnActors(const Area& area, std::int32_t actorDescId, int amount) {
    const nlohmann::json* record = session.World().Records().Find(actorDescId);
    if (record == nullptr || amount <= 0) {
        session.Log("minigame " + std::to_string(descId) + ": no actors of " + std::to_string(actorDescId));
        return;
    }
    const float spacing = std::min(kActorSpacing, 2.0f * area.radius / static_cast<float>(amount));
    for (int i = 0; i < amount; ++i) {
        Actor actor;
        actor.objId = nextObjectId++;
        actor.descId = actorDescId;
        actor.runTargetDistance = record->value("runTargetDistance", 0.0f);
        actor.runSpeed = record->value("actorStats", nlohmann::json::object()).value("runSpeed", 1.0f);
        actor.maxRunDurationMs = record->value("maxRunDuration", 0);
        const Point at{area.centre.x, area.centre.y,
                       area.centre.z + (static_cast<float>(i) - static_cast<float>(amount - 1) / 2.0f) * spacing};
        session.Send(protocol::MinigameActorSpawnModule(actor.objId, actorDescId, Facing(270.0f), ToWire(at), Unit()));
        session.Scene().Add(SceneObject{actor.objId, actorDescId, "minigame actor", 0, ActorWalk(at),
                                        record->value("radius", 0.5f)});
        actors.push_back(actor);
    }
}

void QuestMinigame::ReadQuest() {
    const nlohmann::json* quest = session.World().Records().Find(questDescId);
    if (quest == nullptr) session.Log("minigame " + std::to_string(descId) + ": its quest " + std::to_string(questDescId) + " has no record");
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

std::vector<std::int32_t> QuestMinigame::Actors() const {
    std::vector<std::int32_t> ids;
    for (const Actor& actor : actors) ids.push_back(actor.objId);
    return ids;
}

bool QuestMinigame::IsAsleep(std::int32_t objId) const {
    return std::any_of(actors.begin(), actors.end(), [&](const Actor& a) { return a.objId == objId && a.asleep; });
}

QuestMinigame::Actor* QuestMinigame::Find(std::int32_t objId) {
    const auto it = std::find_if(actors.begin(), actors.end(), [&](const Actor& a) { return a.objId == objId; });
    return it != actors.end() ? &*it : nullptr;
}

const QuestMinigame::Area* QuestMinigame::AreaOf(std::int32_t areaDescId) const {
    const auto it = std::find_if(areas.begin(), areas.end(), [&](const Area& a) { return a.descId == areaDescId; });
    return it != areas.end() ? &*it : nullptr;
}

std::string QuestMinigame::Refusal(const Actor* actor, const std::vector<Point>& corners) const {
    if (descId == 0) return "no minigame runs here";
    if (actor == nullptr) return "it is no actor of the minigame";
    if (complete) return "the minigame is over";
    if (actor->asleep) return "it sleeps";
    const SceneObject* object = session.Scene().Find(actor->objId);
    if (object == nullptr) return "it is gone";
    const std::int64_t now = session.Now();
    if (actor->running && now < object->walk.EndTime()) return "it still runs";
    if (corners.size() < 2) return "the path goes nowhere";
    if (Distance(object->walk.PositionAt(now), corners.front()) > kStartTolerance) return "the path starts elsewhere";
    for (const Point& corner : corners)
        if (!field.Contains(corner)) return "the path leaves the minigame's field at " + Where(corner);
    return {};
}

void QuestMinigame::Push(const protocol::MinigameActorPathRequestModule& request) {
    Update();
    Actor* actor = Find(request.objId);
    const std::vector<Point> corners = FromWirePath(request.path ? &*request.path : nullptr);
    const std::string why = Refusal(actor, corners);
    const auto refuse = [&](const std::string& reason) {
        session.Log("minigame actor " + std::to_string(request.objId) + " not pushed: " + reason);
    };
    if (!why.empty()) return refuse(why);
    SceneObject& object = *session.Scene().Find(actor->objId);
    const std::int64_t now = session.Now();
    // The run starts where the server has the actor; the client's first corner is where it saw it.
    std::vector<Point> run = corners;
    run.front() = object.walk.PositionAt(now);
    const ActorWalk walk(run, now, actor->runSpeed);
    if (walk.Length() > actor->runTargetDistance * kDetourFactor) return refuse("the path runs farther than the actor can");
    if (actor->maxRunDurationMs > 0 && walk.DurationMs() > actor->maxRunDurationMs)
        return refuse("the run would last longer than the actor runs");
    object.walk = walk;
    actor->running = true;
    session.Send(protocol::RunPathActivityModule(actor->objId, now, actor->runSpeed, walk.DurationMs(),
                                                 ToWirePath(walk.Corners())));
    session.Log("minigame actor " + std::to_string(actor->objId) + " runs to " + Where(corners.back()));
}

void QuestMinigame::Update() {
    const std::int64_t now = session.Now();
    for (Actor& actor : actors) {
        const SceneObject* object = session.Scene().Find(actor.objId);
        if (actor.running && object != nullptr && now >= object->walk.EndTime()) Arrive(actor);
    }
}

// The actor rests where its run ended: inside an area an objective still needs it for, it
// falls asleep there and counts; anywhere else it may be pushed again.
void QuestMinigame::Arrive(Actor& actor) {
    actor.running = false;
    const Point at = session.Scene().Find(actor.objId)->walk.Destination();
    for (std::size_t i = 0; i < objectives.size() && !complete; ++i) {
        const Objective& objective = objectives[i];
        const Area* area = AreaOf(objective.areaDescId);
        if (objective.actorDescId != actor.descId || area == nullptr || progress[i] >= objective.target ||
            Distance(at, area->centre) > area->radius)
            continue;
        actor.asleep = true;
        ++progress[i];
        session.Send(protocol::SleepActivityModule(actor.objId));
        session.Log("minigame actor " + std::to_string(actor.objId) + " sleeps in area " +
                    std::to_string(objective.areaDescId) + ": " + std::to_string(progress[i]) + " of " +
                    std::to_string(objective.target));
        SendProgress();
        bool met = true;
        for (std::size_t k = 0; k < objectives.size(); ++k) met = met && progress[k] >= objectives[k].target;
        if (met) Complete();
        return;
    }
    session.Log("minigame actor " + std::to_string(actor.objId) + " stops at " + Where(at));
}

void QuestMinigame::SendProgress() {
    protocol::QuestModule quest;
    quest.descId = questDescId;
    quest.conditionProgress = protocol::List<std::int32_t>(progress);
    session.Send(protocol::MinigameProgressResponseModule(descId, quest));
}

void QuestMinigame::Complete() {
    complete = true;
    session.Log("minigame quest " + std::to_string(questDescId) + " complete");
    QuestBook::PayQuestRewards(session, questDescId);
}

}  // namespace tolvan::testserver
