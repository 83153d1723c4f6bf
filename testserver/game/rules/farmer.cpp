// What the own farmer tells the server besides its walks: the idle pose it takes and the
// other players it meets. The server checks each against its own scene: a pose must be one
// it knows, and a meeting needs another player's farmer in the scene, met for the first time.

#include <string>

#include "protocol/CharacterAnimationRequestModule.h"
#include "protocol/FirstTimeMeetRequestModule.h"
#include "protocol/FirstTimeMeetResponseModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/RuleTable.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

const char* PoseName(protocol::CharacterAnimationState state) {
    switch (state) {
        case protocol::CharacterAnimationState::IDLE: return "stands";
        case protocol::CharacterAnimationState::IDLE_SIT: return "sits";
        case protocol::CharacterAnimationState::IDLE_SLEEP: return "sleeps";
        case protocol::CharacterAnimationState::UI_WORLD_MAP: return "reads the map";
        case protocol::CharacterAnimationState::UI_SOCIAL: return "looks at the phone";
        case protocol::CharacterAnimationState::UI_BUILD_MENU: return "plans a building";
    }
    return nullptr;
}

void Pose(GameSession& session, const protocol::CharacterAnimationRequestModule& request) {
    const char* pose = PoseName(request.state);
    if (pose == nullptr) {
        session.Log("pose refused: " + std::to_string(static_cast<int>(request.state)) + " is no pose");
        return;
    }
    session.Log(std::string("pose answered: the farmer ") + pose);
}

// The farmer of that player in the scene, or nullptr.
const SceneObject* FarmerOf(const SceneState& scene, std::int64_t playerId) {
    for (const std::int32_t objId : scene.Order()) {
        const SceneObject* object = scene.Find(objId);
        if (object != nullptr && object->kind == "farmer" && object->ownerId == playerId) return object;
    }
    return nullptr;
}

void Meet(GameSession& session, const protocol::FirstTimeMeetRequestModule& request) {
    const std::string who = "player " + std::to_string(request.otherPlayerId);
    const char* wrong = request.otherPlayerId == session.Player().PlayerId      ? "the player met themself"
                        : FarmerOf(session.Scene(), request.otherPlayerId) == nullptr ? "no farmer of theirs is here"
                        : session.Player().MetPlayers.contains(request.otherPlayerId) ? "they met before"
                                                                                     : nullptr;
    if (wrong != nullptr) {
        session.Log("first meeting refused with " + who + ": " + wrong);
        return;
    }
    session.Player().MetPlayers.insert(request.otherPlayerId);
    session.Send(protocol::FirstTimeMeetResponseModule(request.otherPlayerId));
    session.Log("first meeting answered: the farmer met " + who);
}

}  // namespace

void RegisterFarmerRules(RuleTable& table) {
    table.Add<protocol::CharacterAnimationRequestModule>(&Pose);
    table.Add<protocol::FirstTimeMeetRequestModule>(&Meet);
}

}  // namespace tolvan::testserver
