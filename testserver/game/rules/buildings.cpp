// Buildings: walking into a changing room. The server, not the client, decides whose
// building may be used: an interaction with another player's building is refused, as is one
// with an object that is no changing room. A granted one dresses the farmer anew and tells
// the scene.

#include <string>

#include "protocol/ChangingRoomDressSwitchResponseModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void Refuse(GameSession& session, std::int32_t objId, const std::string& why) {
    session.Send(protocol::InteractionFailedResponseModule(objId, protocol::InteractionFailReason::UNKNOWN));
    session.Log("interaction with " + std::to_string(objId) + " refused: " + why);
}

void Interact(GameSession& session, const protocol::InteractionRequestModule& request) {
    const SceneObject* object = session.Scene().Find(request.objId);
    if (object == nullptr) return Refuse(session, request.objId, "no such object in the scene");
    const nlohmann::json* record = session.World().Records().Find(object->descId);
    if (record == nullptr || record->value("$type", "") != "Tolvan.ChangingRoomDesc")
        return Refuse(session, request.objId, "not a changing room");
    if (object->ownerId != session.Player().PlayerId)
        return Refuse(session, request.objId, "the changing room is another player's");
    const std::int32_t farmer = session.World().Scenario().Farmer().objId;
    session.Send(protocol::ChangingRoomDressSwitchResponseModule(request.objId, farmer));
    session.Log("changing room " + std::to_string(request.objId) + ": a new outfit for the farmer");
}

}  // namespace

void RegisterBuildingRules(RuleTable& table) { table.Add<protocol::InteractionRequestModule>(&Interact); }

}  // namespace tolvan::testserver
