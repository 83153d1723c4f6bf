#pragma once

// A zone's quest minigame, run as the real server runs it: on the zone's load its areas and
// the actors of its record's spawn entries are spawned, and a first progress message starts
// the minigame on the client. A push the client asks for runs the actor along the client's
// path for as long as the path is one the actor may run; an actor that comes to rest inside
// an area its quest counts falls asleep there, and the quest's progress is sent. Once every
// condition is met the quest is complete: its rewards are paid and no actor runs any more.

#include <cstdint>
#include <string>
#include <vector>

#include "testserver/game/ActorWalk.h"
#include "testserver/game/SceneState.h"

namespace tolvan::protocol {
class MinigameActorPathRequestModule;
}

namespace tolvan::testserver {

class GameSession;
struct ScenarioScene;

class QuestMinigame {
public:
    explicit QuestMinigame(GameSession& session);

    // Spawns the scene's minigame, if it has one; the minigame of the scene before is forgotten.
    void Spawn(const ScenarioScene& scene);
    void Clear();
    // Actors whose run has ended are counted.
    void Update();
    // The client's push: run, or refused with the reason in the log.
    void Push(const protocol::MinigameActorPathRequestModule& request);

    bool IsRunning() const { return descId != 0 && !complete; }
    bool IsComplete() const { return complete; }
    std::int32_t QuestDescId() const { return questDescId; }
    const std::vector<std::int32_t>& Progress() const { return progress; }
    // The actors in spawn order.
    std::vector<std::int32_t> Actors() const;
    bool IsAsleep(std::int32_t objId) const;

private:
    struct Actor {
        std::int32_t objId = 0;
        std::int32_t descId = 0;
        bool running = false;
        bool asleep = false;
        float runTargetDistance = 0.0f;
        float runSpeed = 1.0f;
        std::int32_t maxRunDurationMs = 0;
    };
    // An objective of the quest: actors of a record brought into an area.
    struct Objective {
        std::int32_t actorDescId = 0;
        std::int32_t areaDescId = 0;
        std::int32_t target = 0;
    };
    struct Area {
        std::int32_t descId = 0;
        Point centre;
        float radius = 0.0f;
    };

    void SpawnAreas(const ScenarioScene& scene);
    void SpawnActors(const Area& area, std::int32_t actorDescId, int amount);
    void ReadQuest();
    Actor* Find(std::int32_t objId);
    const Area* AreaOf(std::int32_t areaDescId) const;
    std::string Refusal(const Actor* actor, const std::vector<Point>& corners) const;
    void Arrive(Actor& actor);
    void SendProgress();
    void Complete();

    GameSession& session;
    std::int32_t descId = 0;
    std::int32_t questDescId = 0;
    std::int32_t nextObjectId = 0;
    SceneBounds field;
    std::vector<Area> areas;
    std::vector<Actor> actors;
    std::vector<Objective> objectives;
    std::vector<std::int32_t> progress;
    bool complete = false;
};

}  // namespace tolvan::testserver
