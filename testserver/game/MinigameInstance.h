#pragma once

// One zone's quest minigame as every player in the zone shares it: its areas, its actors and
// the quest's progress. Each session that loads the zone joins it and is sent what it holds
// now; a push, a run, a sleep and the progress go to every session in it. A pushed actor is
// surprised for its record's `surpriseDuration` before it runs, no run lasts longer than its
// `maxRunDuration`, and an actor at rest may wander around where it was spawned
// (`idleMoveChance` each second, within `idleMoveRadius`). An actor that comes to rest inside
// an area its quest counts falls asleep there; once every condition is met the quest is
// complete and paid to everyone in the zone. A resting minigame (its cooldown not yet over)
// has its areas and no actors.
//
// The sessions of one zone are driven from one thread (the executable's loop, a test's), as
// each of them is; the instance locks nothing.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testserver/game/ActorWalk.h"
#include "testserver/game/SceneState.h"
#include "testserver/game/SeededRandom.h"

namespace tolvan::protocol {
class IModule;
class MinigameActorPathRequestModule;
}  // namespace tolvan::protocol

namespace tolvan::testserver {

class GameSession;
class GameWorld;
struct ScenarioScene;

class MinigameInstance {
public:
    // Spawns nothing yet: each session that joins is sent the minigame as it stands.
    MinigameInstance(GameWorld& world, const ScenarioScene& scene, const nlohmann::json& record, bool resting);

    void Join(GameSession& session);
    void Leave(GameSession& session);
    bool IsEmpty() const { return members.empty(); }

    // Surprises that end start their runs, runs that end are counted, idle actors wander.
    void Update(std::int64_t now);
    // A session's push: run, or refused with the reason in the log.
    void Push(GameSession& from, const protocol::MinigameActorPathRequestModule& request);

    std::int32_t DescId() const { return descId; }
    std::int32_t QuestDescId() const { return questDescId; }
    bool IsResting() const { return resting; }
    bool IsComplete() const { return complete; }
    std::int64_t CompletedAt() const { return completedAt; }
    // The record's cooldown, in milliseconds.
    std::int64_t CooldownMs() const { return cooldownMs; }
    const std::vector<std::int32_t>& Progress() const { return progress; }
    std::vector<std::int32_t> Actors() const;
    bool IsAsleep(std::int32_t objId) const;

private:
    struct Actor {
        std::int32_t objId = 0;
        std::int32_t descId = 0;
        Point home;
        ActorWalk walk;
        bool running = false;
        // The run is announced once its surprise is over.
        bool runAnnounced = false;
        bool wandering = false;
        bool asleep = false;
        float runTargetDistance = 0.0f;
        float runSpeed = 1.0f;
        float walkSpeed = 1.0f;
        float idleMoveChance = 0.0f;
        float idleMoveRadius = 0.0f;
        std::int32_t maxRunDurationMs = 0;
        std::int32_t surpriseMs = 0;
        std::int64_t nextIdleLook = 0;
    };
    struct Objective {
        std::int32_t actorDescId = 0;
        std::int32_t areaDescId = 0;
        std::int32_t target = 0;
    };
    struct Area {
        std::int32_t descId = 0;
        Point centre;
        float radius = 0.0f;
        std::int32_t objId = 0;
    };

    void MakeAreas(const ScenarioScene& scene);
    void MakeActors(const Area& area, std::int32_t actorDescId, int amount);
    void ReadQuest();
    Actor* Find(std::int32_t objId);
    const Area* AreaOf(std::int32_t areaDescId) const;
    std::string Refusal(const Actor* actor, const std::vector<Point>& corners, std::int64_t now) const;
    void SpawnFor(GameSession& session) const;
    void SendMotion(GameSession& session, const Actor& actor, std::int64_t now) const;
    void AnnounceRun(Actor& actor);
    void Wander(Actor& actor, std::int64_t at);
    void Arrive(Actor& actor);
    void Complete(std::int64_t now);
    // The actor's walk, in every member's scene as well.
    void SetWalk(Actor& actor, ActorWalk walk);
    void SendAll(const protocol::IModule& module);
    void SendProgress(GameSession& session) const;
    void Log(const std::string& line);

    GameWorld& world;
    std::int32_t descId = 0;
    std::int32_t questDescId = 0;
    std::int64_t cooldownMs = 0;
    std::int32_t nextObjectId = 0;
    SceneBounds field;
    std::vector<Area> areas;
    std::vector<Actor> actors;
    std::vector<Objective> objectives;
    std::vector<std::int32_t> progress;
    std::vector<GameSession*> members;
    SeededRandom random;
    bool resting = false;
    bool complete = false;
    std::int64_t completedAt = 0;
};

}  // namespace tolvan::testserver
