// Travel: a scene group asked for by id, or another player's farm or house. The server
// loads only what it knows and what the player may enter; a refusal says which scene.

#include <string>

#include "protocol/EnterSceneFailedResponseModule.h"
#include "protocol/JoinPlayerRequestModule.h"
#include "protocol/LoadSceneRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

// The protocol names one reason only; the log line says the real one.
void Refuse(GameSession& session, std::int32_t sceneDescId, const std::string& why) {
    session.Send(protocol::EnterSceneFailedResponseModule(sceneDescId, protocol::EnterSceneFailureReasons::CANT_AFFORD));
    session.Log("travel refused: " + why);
}

void LoadGroup(GameSession& session, const protocol::LoadSceneRequestModule& request) {
    const std::int32_t sceneDescId = session.SceneForGroup(request.sceneGroupId);
    if (sceneDescId == 0) {
        Refuse(session, 0, "scene group " + std::to_string(request.sceneGroupId) + " is unknown");
        return;
    }
    const nlohmann::json* group = session.World().Records().Find(request.sceneGroupId);
    const int required = group != nullptr ? group->value("levelRequirement", 0) : 0;
    if (session.Player().Level < required) {
        Refuse(session, sceneDescId,
               "scene group " + std::to_string(request.sceneGroupId) + " needs level " + std::to_string(required) +
                   ", the player has " + std::to_string(session.Player().Level));
        return;
    }
    session.LoadScene(sceneDescId, session.Player().PlayerId);
    session.Log("travel answered: scene " + std::to_string(sceneDescId) + " loaded with " +
                std::to_string(session.Scene().size()) + " objects");
}

void JoinPlayer(GameSession& session, const protocol::JoinPlayerRequestModule& request) {
    // Only a player the server knows: the player or the visiting neighbour.
    const ScenarioVisitor& neighbour = session.World().Scenario().Visitor();
    if (request.playerId != session.Player().PlayerId && (neighbour.objId == 0 || request.playerId != neighbour.playerId)) {
        Refuse(session, request.sceneDescId, "player " + std::to_string(request.playerId) + " is unknown");
        return;
    }
    if (session.World().Scenario().ForScene(request.sceneDescId) == nullptr) {
        Refuse(session, request.sceneDescId, "player " + std::to_string(request.playerId) + " has no scene " +
                                                 std::to_string(request.sceneDescId));
        return;
    }
    session.LoadScene(request.sceneDescId, request.playerId);
    session.Log("travel answered: scene " + std::to_string(request.sceneDescId) + " of player " +
                std::to_string(request.playerId) + " loaded");
}

}  // namespace

void RegisterTravelRules(RuleTable& table) {
    table.Add<protocol::LoadSceneRequestModule>(&LoadGroup);
    table.Add<protocol::JoinPlayerRequestModule>(&JoinPlayer);
}

}  // namespace tolvan::testserver
