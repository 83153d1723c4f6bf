/*
 * Runs a zone's enemies as a small state machine on the session clock. Spawn creates two halves
 * for each enemy, tied by object id: its behaviour here and its current walk on the scene object.
 * Update picks mood changes and moves, and nextActAt holds back the next move until it is due.
 * OnSting ends a chase from outside that loop. All movement passes through Walk, which updates the
 * scene and tells the client together.
 */
#include "testserver/game/Enemies.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "protocol/EnemySpawnModule.h"
#include "protocol/EnemyStatusChangeResponseModule.h"
#include "protocol/RunPathActivityModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

namespace {

// Closer than this, a walk would not move the enemy at all.
constexpr float kArrivedDistance = 0.05f;

}  // namespace

Enemies::Enemies(GameSession& session_) : session(session_) {}

void Enemies::Spawn(const ScenarioScene& scene) {
    enemies.clear();
    // Ids run on from the scene's first one: three enemies starting at 500 get 500, 501 and 502.
    std::int32_t objId = scene.firstEnemyObjectId;
    for (const ScenarioEnemy& placed : scene.enemies) {
        Enemy enemy;
        enemy.objId = objId++;
        enemy.descId = placed.descId;
        enemy.home = placed.position;
        // Without a record the distances stay 0, and since no distance is below 0 such an enemy
        // never turns aggressive.
        if (const nlohmann::json* record = session.World().Records().Find(placed.descId)) {
            enemy.aggroDistance = record->value("aggroDistance", 0.0f);
            enemy.maxChaseDistance = record->value("maxChaseDistance", 0.0f);
            enemy.idleMoveChance = record->value("idleMoveChance", 0.0f);
            enemy.idleMoveRadius = record->value("idleMoveRadius", 0.0f);
            const nlohmann::json stats = record->value("actorStats", nlohmann::json::object());
            enemy.walkSpeed = stats.value("walkSpeed", 1.0f);
            enemy.runSpeed = stats.value("runSpeed", 2.0f);
        }
        protocol::EnemySpawnModule spawn(enemy.objId, enemy.descId, protocol::Vector3fModule(0.0f, placed.yaw, 0.0f),
                                         ToWire(placed.position), protocol::Vector3fModule(1.0f, 1.0f, 1.0f));
        session.Send(spawn);
        SceneObject object;
        object.objId = enemy.objId;
        object.descId = enemy.descId;
        object.kind = "enemy";
        object.walk = ActorWalk(placed.position);
        session.Scene().Add(std::move(object));
        // The pause is drawn in seconds and kept in milliseconds, so 2.5 becomes 2500. Separate
        // draws keep the enemies from all moving at the same moment.
        enemy.nextActAt = session.Now() + static_cast<std::int64_t>(
                                              session.Random().Between(kStrollPauseMin, kStrollPauseMax) * 1000.0f);
        enemies.push_back(enemy);
    }
}

bool Enemies::IsAggressive(std::int32_t objId) const {
    for (const Enemy& enemy : enemies)
        if (enemy.objId == objId) return enemy.aggressive;
    return false;
}

// Gives the farmer's position along its current walk at this moment. When the farmer is not in the
// scene, `at` is left untouched and Update does nothing.
bool Enemies::FarmerAt(Point& at) const {
    const SceneObject* farmer = session.Scene().Find(session.World().Scenario().Farmer().objId);
    if (farmer == nullptr) return false;
    at = farmer->walk.PositionAt(session.Now());
    return true;
}

void Enemies::Update() {
    Point farmer;
    if (enemies.empty() || !FarmerAt(farmer)) return;
    const std::int64_t now = session.Now();
    for (Enemy& enemy : enemies) {
        const SceneObject* self = session.Scene().Find(enemy.objId);
        if (self == nullptr) continue;
        const float away = Distance(self->walk.PositionAt(now), farmer);
        if (!enemy.aggressive && away < enemy.aggroDistance && now >= enemy.restsUntil) {
            SetMood(enemy, true);
            // Drops what is left of the stroll pause, so the chase starts in this same update.
            enemy.nextActAt = now;
        } else if (enemy.aggressive && away > enemy.maxChaseDistance) {
            GoHome(enemy);
            // GoHome has already set the walk and the next time to act; going on could start
            // another move at once.
            continue;
        }
        if (now < enemy.nextActAt) continue;
        if (enemy.aggressive) {
            // The path leads to where the farmer is now, not where it is heading, so it is aimed
            // again after kChaseAimMs.
            Walk(enemy, farmer, enemy.runSpeed);
            enemy.nextActAt = now + kChaseAimMs;
        } else {
            Stroll(enemy);
        }
    }
}

bool Enemies::OnSting(std::int32_t objId) {
    for (Enemy& enemy : enemies) {
        if (enemy.objId != objId) continue;
        // The rest is set for a calm enemy too. After a sting at 10000 it cannot turn aggressive
        // before 16000, but it may still stroll.
        enemy.restsUntil = session.Now() + kRestAfterStingMs;
        if (enemy.aggressive) GoHome(enemy);
        return true;
    }
    return false;
}

void Enemies::GoHome(Enemy& enemy) {
    SetMood(enemy, false);
    Walk(enemy, enemy.home, enemy.walkSpeed);
    const SceneObject* self = session.Scene().Find(enemy.objId);
    // The pause counts from the end of the walk home: with the walk ending at 8000 and a pause of
    // 3 seconds, the enemy acts again at 11000. If the last walk is already over, the pause counts
    // from now.
    const std::int64_t from = self != nullptr ? std::max(self->walk.EndTime(), session.Now()) : session.Now();
    enemy.nextActAt =
        from + static_cast<std::int64_t>(session.Random().Between(kStrollPauseMin, kStrollPauseMax) * 1000.0f);
}

void Enemies::Stroll(Enemy& enemy) {
    if (session.Random().Chance(enemy.idleMoveChance)) {
        const float angle = session.Random().Between(0.0f, 6.2831853f);
        const float reach = session.Random().Between(0.0f, enemy.idleMoveRadius);
        // The target is measured from home, not from where the enemy stands, so repeated strolls
        // cannot carry it further than idleMoveRadius away.
        Point to{enemy.home.x + std::cos(angle) * reach, enemy.home.y, enemy.home.z + std::sin(angle) * reach};
        // A target outside the bounds is dropped, not moved to the edge; the enemy then stays put
        // for another pause.
        if (session.Scene().Bounds().Contains(to)) Walk(enemy, to, enemy.walkSpeed);
    }
    const SceneObject* self = session.Scene().Find(enemy.objId);
    const std::int64_t from = self != nullptr ? std::max(self->walk.EndTime(), session.Now()) : session.Now();
    enemy.nextActAt =
        from + static_cast<std::int64_t>(session.Random().Between(kStrollPauseMin, kStrollPauseMax) * 1000.0f);
}

void Enemies::Walk(Enemy& enemy, const Point& destination, float speed) {
    SceneObject* self = session.Scene().Find(enemy.objId);
    if (self == nullptr) return;
    const std::int64_t now = session.Now();
    // Starting from the position reached so far lets a new walk replace an unfinished one without
    // a jump.
    const Point from = self->walk.PositionAt(now);
    if (Distance(from, destination) < kArrivedDistance) return;
    self->walk = ActorWalk({from, destination}, now, speed);
    // The message carries the same start time, speed, duration and corners as the stored walk, so
    // the client's picture matches the positions used for the distance checks.
    session.Send(protocol::RunPathActivityModule(enemy.objId, now, speed, self->walk.DurationMs(),
                                                 ToWirePath(self->walk.Corners())));
}

// Sends a status on every call without comparing moods; the callers call it only when the mood
// really changes.
void Enemies::SetMood(Enemy& enemy, bool aggressive) {
    enemy.aggressive = aggressive;
    using Status = protocol::EnemyStatusChangeResponseModule::EnemyStatus;
    session.Send(protocol::EnemyStatusChangeResponseModule(enemy.objId, aggressive ? Status::AGGRO : Status::IDLE));
    session.Log("enemy " + std::to_string(enemy.objId) + (aggressive ? " turns aggressive" : " calms down"));
}

}  // namespace tolvan::testserver
