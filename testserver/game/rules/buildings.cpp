// Buildings: collecting a production building's finished goods, and walking into a changing room. The server, not the client, decides whose
// building may be used: an interaction with another player's building is refused, as is one
// with an object that is no changing room. A granted one dresses the farmer anew and tells
// the scene.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "protocol/CharacterPartSelectionResponseModule.h"
#include "protocol/ChangingRoomDressSwitchResponseModule.h"
#include "protocol/InteractionFailedResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/ProductionQueues.h"
#include "testserver/game/rules/Rules.h"

namespace tolvan::testserver {

namespace {

void Refuse(GameSession& session, std::int32_t objId, const std::string& why) {
    session.Send(protocol::InteractionFailedResponseModule(objId, protocol::InteractionFailReason::UNKNOWN));
    session.Log("interaction with " + std::to_string(objId) + " refused: " + why);
}

std::string CategoryOf(GameSession& session, std::int32_t partId) {
    const nlohmann::json* record = session.World().Records().Find(partId);
    return record != nullptr ? record->value("categoryKey", "") : "";
}

// Every worn part gives way to the next part of its category in the player's wardrobe, so
// each visit shows another outfit made only of what the player may wear.
protocol::CharacterPartSelectionModule NextOutfit(GameSession& session, const Wardrobe& looks) {
    protocol::CharacterPartSelectionModule outfit = looks.appearance;
    for (std::int32_t& worn : outfit.partIds) {
        const std::string category = CategoryOf(session, worn);
        if (category.empty()) continue;
        std::vector<std::int32_t> same;
        for (const std::int32_t owned : looks.parts)
            if (CategoryOf(session, owned) == category) same.push_back(owned);
        const auto at = std::find(same.begin(), same.end(), worn);
        if (at != same.end()) worn = std::next(at) != same.end() ? *std::next(at) : same.front();
    }
    return outfit;
}

// The goods go into storage while it has room; the slots are sent either way.
void CollectProduction(GameSession& session, const SceneObject& building) {
    if (building.ownerId != session.Player().PlayerId)
        return Refuse(session, building.objId, "the production building is another player's");
    const std::string why = ProductionQueues::Collect(session, building);
    ProductionQueues::SendState(session, building);
    session.Log("production building " + std::to_string(building.objId) +
                (why.empty() ? ": finished goods collected" : ": nothing collected: " + why));
}

void Interact(GameSession& session, const protocol::InteractionRequestModule& request) {
    if (HarvestInteraction(session, request)) return;
    if (PlotOrSiteInteraction(session, request)) return;
    const SceneObject* object = session.Scene().Find(request.objId);
    if (object == nullptr) return Refuse(session, request.objId, "no such object in the scene");
    if (object->kind == "production") return CollectProduction(session, *object);
    const nlohmann::json* record = session.World().Records().Find(object->descId);
    if (record == nullptr || record->value("$type", "") != "Tolvan.ChangingRoomDesc")
        return Refuse(session, request.objId, "not a changing room");
    if (object->ownerId != session.Player().PlayerId)
        return Refuse(session, request.objId, "the changing room is another player's");
    const std::int32_t farmer = session.World().Scenario().Farmer().objId;
    Wardrobe& looks = session.Player().Looks;
    looks.appearance = NextOutfit(session, looks);
    protocol::CharacterPartSelectionResponseModule dressed;
    dressed.objId = farmer;
    dressed.selection = looks.appearance;
    session.Send(dressed);
    session.Send(protocol::ChangingRoomDressSwitchResponseModule(request.objId, farmer));
    session.Log("changing room " + std::to_string(request.objId) + ": a new outfit for the farmer");
}

}  // namespace

void RegisterBuildingRules(RuleTable& table) { table.Add<protocol::InteractionRequestModule>(&Interact); }

}  // namespace tolvan::testserver
