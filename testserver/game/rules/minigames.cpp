// The quest minigame's actors. A tap on an actor sends the path the client found; the
// server runs the actor along it for everyone, as long as the object is a minigame actor,
// the path starts near it and reaches no farther than the actor's run distance allows.
// Other requests are refused (logged only: the client is told nothing).

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/MinigameActorPathRequestModule.h"
#include "protocol/RunPathActivityModule.h"
#include "testserver/game/ActorWalk.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/WireGeometry.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

constexpr const char* kActorType = "Tolvan.MinigameActorDesc";
// The client's path may bend around obstacles: it may be this much longer than the push.
constexpr float kDetourFactor = 2.0f;
// A path may begin this far from where the server has the actor (the client sees it late).
constexpr float kStartTolerance = 1.5f;
constexpr float kDefaultRunSpeed = 4.0f;

float Number(const nlohmann::json* record, const char* field, float fallback) {
    if (record == nullptr || !record->contains(field) || !(*record)[field].is_number()) return fallback;
    return (*record)[field].get<float>();
}

void Refuse(GameSession& session, std::int32_t objId, const std::string& why) {
    session.Log("minigame actor " + std::to_string(objId) + " not pushed: " + why);
}

void PushActor(GameSession& session, const protocol::MinigameActorPathRequestModule& request) {
    SceneObject* actor = session.Scene().Find(request.objId);
    if (actor == nullptr) return Refuse(session, request.objId, "no such object");
    if (session.World().Records().TypeOf(actor->descId) != kActorType)
        return Refuse(session, request.objId, "it is no minigame actor");
    const std::vector<Point> corners = FromWirePath(request.path ? &*request.path : nullptr);
    if (corners.empty()) return Refuse(session, request.objId, "the path has no points");
    const std::int64_t now = session.Now();
    const Point from = actor->walk.PositionAt(now);
    if (Distance(from, corners.front()) > kStartTolerance) return Refuse(session, request.objId, "the path starts elsewhere");
    const nlohmann::json* record = session.World().Records().Find(actor->descId);
    const float reach = Number(record, "runTargetDistance", 0.0f) * kDetourFactor;
    std::vector<Point> run{from};
    run.insert(run.end(), corners.begin(), corners.end());
    const ActorWalk walk(run, now, kDefaultRunSpeed);
    if (walk.Length() > reach) return Refuse(session, request.objId, "the path runs farther than the actor can");
    actor->walk = walk;
    session.Send(protocol::RunPathActivityModule(actor->objId, now, kDefaultRunSpeed, walk.DurationMs(),
                                                 ToWirePath(walk.Corners())));
    session.Log("minigame actor " + std::to_string(actor->objId) + " runs to " + Where(corners.back()));
}

}  // namespace

void RegisterMinigameRules(RuleTable& table) { table.Add<protocol::MinigameActorPathRequestModule>(&PushActor); }

}  // namespace tolvan::testserver
