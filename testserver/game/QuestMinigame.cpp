/*
 * Holds a session's share in a minigame that MinigameHall hands out, and forwards calls to it
 * while there is one. Spawn joins, Clear leaves, and the destructor calls Clear so that the
 * session does not stay joined. With no minigame held, the queries answer false, 0 or an empty
 * list.
 */
#include "testserver/game/QuestMinigame.h"

#include <string>

#include "protocol/MinigameActorPathRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/MinigameHall.h"
#include "testserver/game/MinigameInstance.h"

namespace tolvan::testserver {

QuestMinigame::QuestMinigame(GameSession& session_) : session(session_) {}

QuestMinigame::~QuestMinigame() { Clear(); }

void QuestMinigame::Clear() {
    if (!minigame) return;
    // Leave needs the pointer, so it is called before the reset; after that a second Clear does
    // nothing.
    session.World().Minigames().Leave(session, minigame);
    minigame.reset();
}

void QuestMinigame::Spawn(const ScenarioScene& scene) {
    // The old minigame is left before the new one is joined, so a session is never in two through
    // this object.
    Clear();
    minigame = session.World().Minigames().Join(session, scene);
}

void QuestMinigame::Update() {
    if (minigame) minigame->Update(session.Now());
}

void QuestMinigame::Push(const protocol::MinigameActorPathRequestModule& request) {
    if (!minigame) return session.Log("minigame actor " + std::to_string(request.objId) + " not pushed: no minigame runs here");
    minigame->Push(session, request);
}

// Held but neither resting nor complete; without a minigame all three state queries are false.
bool QuestMinigame::IsRunning() const { return minigame && !minigame->IsResting() && !minigame->IsComplete(); }
bool QuestMinigame::IsComplete() const { return minigame && minigame->IsComplete(); }
bool QuestMinigame::IsResting() const { return minigame && minigame->IsResting(); }
std::int32_t QuestMinigame::QuestDescId() const { return minigame ? minigame->QuestDescId() : 0; }
std::vector<std::int32_t> QuestMinigame::Progress() const { return minigame ? minigame->Progress() : std::vector<std::int32_t>{}; }
std::vector<std::int32_t> QuestMinigame::Actors() const { return minigame ? minigame->Actors() : std::vector<std::int32_t>{}; }
bool QuestMinigame::IsAsleep(std::int32_t objId) const { return minigame && minigame->IsAsleep(objId); }

}  // namespace tolvan::testserver
