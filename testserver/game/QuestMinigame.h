#pragma once

// A session's view of its zone's quest minigame (MinigameInstance), shared with every other
// session in the zone: loading the zone joins it, and its spawns and first progress go out to
// this session; leaving the zone, or the session's end, leaves it.

#include <cstdint>
#include <memory>
#include <vector>

namespace tolvan::protocol {
class MinigameActorPathRequestModule;
}

namespace tolvan::testserver {

class GameSession;
class MinigameInstance;
struct ScenarioScene;

class QuestMinigame {
public:
    explicit QuestMinigame(GameSession& session);
    ~QuestMinigame();
    QuestMinigame(const QuestMinigame&) = delete;
    QuestMinigame& operator=(const QuestMinigame&) = delete;

    // Joins the scene's minigame, if it has one; the minigame of the scene before is left.
    void Spawn(const ScenarioScene& scene);
    void Clear();
    // Surprises end, runs end and are counted, idle actors wander.
    void Update();
    // The client's push: run, or refused with the reason in the log.
    void Push(const protocol::MinigameActorPathRequestModule& request);

    bool IsRunning() const;
    bool IsComplete() const;
    bool IsResting() const;
    std::int32_t QuestDescId() const;
    std::vector<std::int32_t> Progress() const;
    // The actors in spawn order.
    std::vector<std::int32_t> Actors() const;
    bool IsAsleep(std::int32_t objId) const;

private:
    GameSession& session;
    std::shared_ptr<MinigameInstance> minigame;
};

}  // namespace tolvan::testserver
