#pragma once

// The quest minigames of one game server's zones, shared by every session in a zone: the
// first session to load a zone makes its minigame, later ones join it, and it is dropped when
// the last one leaves. A completed minigame rests for its record's cooldown: a zone loaded
// before that is over has the minigame's areas and no actors; the first load after it starts
// the minigame afresh.

#include <cstdint>
#include <map>
#include <memory>

namespace tolvan::testserver {

class GameSession;
class MinigameInstance;
struct ScenarioScene;

class MinigameHall {
public:
    // The scene's minigame with `session` in it; nullptr when the scene has none (logged
    // when its record is missing).
    std::shared_ptr<MinigameInstance> Join(GameSession& session, const ScenarioScene& scene);
    void Leave(GameSession& session, const std::shared_ptr<MinigameInstance>& minigame);

private:
    std::map<std::int32_t, std::shared_ptr<MinigameInstance>> running;
    // By minigame desc id: when it may start again.
    std::map<std::int32_t, std::int64_t> restingUntil;
};

}  // namespace tolvan::testserver
