// The quest minigame's actors. A tap on an actor sends the path the client found; the
// server runs the actor along it for everyone, as long as the actor is one of the running
// minigame's, awake and at rest, the path starts near it, stays inside the minigame's field
// and reaches no farther than the actor's run distance allows. Other requests are refused
// (logged only: the client is told nothing).

#include "protocol/MinigameActorPathRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/QuestMinigame.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void PushActor(GameSession& session, const protocol::MinigameActorPathRequestModule& request) {
    session.TheMinigame().Push(request);
}

}  // namespace

void RegisterMinigameRules(RuleTable& table) { table.Add<protocol::MinigameActorPathRequestModule>(&PushActor); }

}  // namespace tolvan::testserver
