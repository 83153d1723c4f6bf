// Walking and placing actors. The client predicts the own farmer's walk and tells the
// server the corners first; the server checks the walk against its own knowledge (the
// farmer is the sender's, the walk starts where the farmer stands, every corner is inside
// the scene) and times it on its own clock. A walk it refuses puts the farmer back where
// the server has it. Paths the server asked the client to find for its own actors are
// checked against the request before any actor walks them.

#include <string>

#include "protocol/ClientCollisionRequestModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/MovementRequestModule.h"
#include "protocol/PathFailedRequestModule.h"
#include "protocol/PathResponseRequestModule.h"
#include "protocol/RunPathActivityModule.h"
#include "protocol/TeleportRequestModule.h"
#include "protocol/TeleportResponseModule.h"
#include "testserver/game/Enemies.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/WireGeometry.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// How far the first corner of a walk may lie from where the server has the farmer: the
// client's prediction and the server's clock differ by a frame or two of walking.
constexpr float kStartTolerance = 1.5f;
// How far the end of a path found for an actor may lie from the destination asked for.
constexpr float kArrivalTolerance = 1.0f;
constexpr float kDefaultWalkSpeed = 3.0f;

float WalkSpeedOf(GameSession& session, std::int32_t descId) {
    const nlohmann::json* record = session.World().Records().Find(descId);
    if (record == nullptr) return kDefaultWalkSpeed;
    return record->value("actorStats", nlohmann::json::object()).value("walkSpeed", kDefaultWalkSpeed);
}

// The sender's own farmer in the scene, or nullptr after a refusal was sent.
SceneObject* OwnFarmer(GameSession& session, std::int32_t objId, const char* request) {
    SceneObject* object = session.Scene().Find(objId);
    if (object != nullptr && object->kind == "farmer" && object->ownerId == session.Player().PlayerId) return object;
    session.Send(protocol::InteractionFailedResponseModule(objId, protocol::InteractionFailReason::UNKNOWN));
    session.Log(std::string(request) + " refused: object " + std::to_string(objId) +
                (object == nullptr ? " is not in the scene" : " is not the player's farmer"));
    return nullptr;
}

// Every corner inside the scene's walkable area; the first one outside, else nullptr.
const Point* FirstOutside(const SceneState& scene, const std::vector<Point>& corners) {
    for (const Point& corner : corners)
        if (!scene.Bounds().Contains(corner)) return &corner;
    return nullptr;
}

void PutBack(GameSession& session, const SceneObject& farmer, const Point& at, const std::string& why) {
    session.Send(protocol::TeleportResponseModule(farmer.objId, ToWire(at)));
    session.Log("walk refused: " + why + "; the farmer stays at " + Where(at));
}

void Move(GameSession& session, const protocol::MovementRequestModule& request) {
    SceneObject* farmer = OwnFarmer(session, request.objId, "walk");
    if (farmer == nullptr) return;
    const std::int64_t now = session.Now();
    const Point here = farmer->walk.PositionAt(now);
    std::vector<Point> corners = FromWirePath(request.path.get());
    if (corners.empty()) {
        PutBack(session, *farmer, here, "the path has no corner");
        return;
    }
    if (Distance(corners.front(), here) > kStartTolerance) {
        PutBack(session, *farmer, here, "the path starts at " + Where(corners.front()));
        return;
    }
    if (const Point* outside = FirstOutside(session.Scene(), corners)) {
        PutBack(session, *farmer, here, "corner " + Where(*outside) + " is outside the scene");
        return;
    }
    std::string path;
    for (const Point& corner : corners) path += (path.empty() ? "" : " -> ") + Where(corner);
    session.Log("MovementRequestModule answered: the farmer walks " + path);
    farmer->walk = ActorWalk(std::move(corners), now, WalkSpeedOf(session, farmer->descId));
    // Everyone in the scene sees the walk; the sender ignores it for its own farmer.
    session.Send(protocol::RunPathActivityModule(farmer->objId, now, farmer->walk.Speed(), farmer->walk.DurationMs(),
                                                 ToWirePath(farmer->walk.Corners())));
}

void Teleport(GameSession& session, const protocol::TeleportRequestModule& request) {
    SceneObject* farmer = OwnFarmer(session, request.objId, "teleport");
    if (farmer == nullptr) return;
    const std::int64_t now = session.Now();
    const Point to = request.position ? FromWire(*request.position) : farmer->walk.PositionAt(now);
    if (!request.position || !session.Scene().Bounds().Contains(to)) {
        const Point here = farmer->walk.PositionAt(now);
        session.Send(protocol::TeleportResponseModule(farmer->objId, ToWire(here)));
        session.Log("teleport refused: " + (request.position ? Where(to) + " is outside the scene" : "no position") +
                    "; the farmer stays at " + Where(here));
        return;
    }
    farmer->walk = ActorWalk(to);
    session.Send(protocol::TeleportResponseModule(farmer->objId, ToWire(to)));
    session.Log("teleport answered: the farmer stands at " + Where(to));
}

void PathFound(GameSession& session, const protocol::PathResponseRequestModule& request) {
    Point destination;
    if (!session.TakePathRequest(request.objId, destination)) {
        session.Log("path refused: no path was asked for object " + std::to_string(request.objId));
        return;
    }
    SceneObject* actor = session.Scene().Find(request.objId);
    std::vector<Point> corners = FromWirePath(request.path.get());
    const std::int64_t now = session.Now();
    const char* wrong = actor == nullptr              ? "the actor left the scene"
                        : corners.empty()             ? "the path has no corner"
                        : Distance(corners.front(), actor->walk.PositionAt(now)) > kStartTolerance
                            ? "the path starts where the actor is not"
                        : Distance(corners.back(), destination) > kArrivalTolerance ? "the path ends elsewhere"
                        : FirstOutside(session.Scene(), corners) != nullptr        ? "the path leaves the scene"
                                                                                   : nullptr;
    if (wrong != nullptr) {
        session.Log(std::string("path refused for object ") + std::to_string(request.objId) + ": " + wrong);
        return;
    }
    actor->walk = ActorWalk(std::move(corners), now, WalkSpeedOf(session, actor->descId));
    session.Send(protocol::RunPathActivityModule(actor->objId, now, actor->walk.Speed(), actor->walk.DurationMs(),
                                                 ToWirePath(actor->walk.Corners())));
    session.Log("path answered: object " + std::to_string(actor->objId) + " walks to " + Where(destination));
}

void PathFailed(GameSession& session, const protocol::PathFailedRequestModule& request) {
    Point destination;
    if (!session.TakePathRequest(request.objId, destination)) {
        session.Log("path failure ignored: no path was asked for object " + std::to_string(request.objId));
        return;
    }
    session.Log("no path for object " + std::to_string(request.objId) + " to " + Where(destination) + "; it stays");
}

void Collision(GameSession& session, const protocol::ClientCollisionRequestModule& request) {
    // Only a zone's enemies sting; a hit by anything else is the client's mistake.
    const SceneObject* enemy = session.Scene().Find(request.objId);
    const std::string type = enemy != nullptr ? session.World().Records().TypeOf(enemy->descId) : std::string();
    if (type != "Tolvan.EnemyDesc" || !session.TheEnemies().OnSting(request.objId)) {
        session.Log("collision refused: object " + std::to_string(request.objId) + " is not an enemy");
        return;
    }
    session.Log("collision answered: the farmer was hit by " + std::to_string(request.objId));
}

}  // namespace

void RegisterMovementRules(RuleTable& table) {
    table.Add<protocol::MovementRequestModule>(&Move);
    table.Add<protocol::TeleportRequestModule>(&Teleport);
    table.Add<protocol::PathResponseRequestModule>(&PathFound);
    table.Add<protocol::PathFailedRequestModule>(&PathFailed);
    table.Add<protocol::ClientCollisionRequestModule>(&Collision);
}

}  // namespace tolvan::testserver
