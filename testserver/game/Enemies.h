#pragma once

// The enemies of a zone, driven by the server as the real one drives them: each strays a
// little around where it was spawned, turns aggressive and chases the player's farmer once
// the farmer comes within its record's aggro distance, and calms down and goes home when the
// farmer got further away than its chase distance, or when it has stung the farmer: then it
// leaves the farmer alone for a while. Moves are server-timed paths, moods are
// status messages; every choice comes from the session's seeded generator.

#include <cstdint>
#include <vector>

#include "testserver/game/ActorWalk.h"

namespace tolvan::testserver {

class GameSession;
struct ScenarioScene;

class Enemies {
public:
    explicit Enemies(GameSession& session);

    // Spawns the scene's enemies; those of the scene before are forgotten.
    void Spawn(const ScenarioScene& scene);
    // A scene without enemies was loaded.
    void Clear() { enemies.clear(); }
    // Moods and moves on the server clock.
    void Update();
    // The client reports the enemy's sting: false when it is no enemy of the scene.
    bool OnSting(std::int32_t objId);

    // How often a chasing enemy aims anew at where the farmer is.
    static constexpr std::int64_t kChaseAimMs = 1000;
    // Seconds an enemy waits between two strolls, at least and at most.
    static constexpr float kStrollPauseMin = 2.0f, kStrollPauseMax = 5.0f;
    // How long an enemy that has stung leaves the farmer alone.
    static constexpr std::int64_t kRestAfterStingMs = 6000;

    std::size_t size() const { return enemies.size(); }
    bool IsAggressive(std::int32_t objId) const;

private:
    struct Enemy {
        std::int32_t objId = 0;
        std::int32_t descId = 0;
        Point home;
        bool aggressive = false;
        std::int64_t nextActAt = 0;
        std::int64_t restsUntil = 0;
        float aggroDistance = 0.0f, maxChaseDistance = 0.0f;
        float idleMoveChance = 0.0f, idleMoveRadius = 0.0f;
        float walkSpeed = 1.0f, runSpeed = 2.0f;
    };
    void Walk(Enemy& enemy, const Point& destination, float speed);
    void SetMood(Enemy& enemy, bool aggressive);
    void Stroll(Enemy& enemy);
    void GoHome(Enemy& enemy);
    bool FarmerAt(Point& at) const;

    GameSession& session;
    std::vector<Enemy> enemies;
};

}  // namespace tolvan::testserver
