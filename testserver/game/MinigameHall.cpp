/*
 * Gives every session of a zone the same minigame and remembers how long a completed one must
 * rest. Join finds the shared instance by scene or makes it; Leave drops it once it is empty and
 * notes its rest by minigame desc id, which a later Join reads.
 */
#include "testserver/game/MinigameHall.h"

#include <string>

#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"
#include "testserver/game/MinigameInstance.h"

namespace tolvan::testserver {

std::shared_ptr<MinigameInstance> MinigameHall::Join(GameSession& session, const ScenarioScene& scene) {
    const std::int32_t descId = scene.minigame.descId;
    if (descId == 0) return nullptr;
    const nlohmann::json* record = session.World().Records().Find(descId);
    if (record == nullptr) {
        session.Log("minigame " + std::to_string(descId) + " has no record");
        return nullptr;
    }
    std::shared_ptr<MinigameInstance>& minigame = running[scene.scene];
    if (!minigame) {
        const auto rest = restingUntil.find(descId);
        // Settled when the instance is made: one made resting stays so until its last session
        // leaves, even if the cooldown ends meanwhile.
        const bool resting = rest != restingUntil.end() && session.Now() < rest->second;
        if (rest != restingUntil.end() && !resting) restingUntil.erase(rest);
        minigame = std::make_shared<MinigameInstance>(session.World(), scene, *record, resting);
    }
    minigame->Join(session);
    return minigame;
}

void MinigameHall::Leave(GameSession& session, const std::shared_ptr<MinigameInstance>& minigame) {
    if (!minigame) return;
    minigame->Leave(session);
    if (!minigame->IsEmpty()) return;
    // Counted from completion, not from the last departure: completed at 10000 with a cooldown of
    // 60000 ms, it rests until 70000.
    if (minigame->IsComplete()) restingUntil[minigame->DescId()] = minigame->CompletedAt() + minigame->CooldownMs();
    std::erase_if(running, [&](const auto& entry) { return entry.second == minigame; });
}

}  // namespace tolvan::testserver
