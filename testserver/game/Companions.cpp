/*
 * Builds the companion messages from the player's state, looking up each companion's name by desc
 * id and sending an empty one where none is stored. SendFarmCompanion also keeps CompanionScene in
 * step: the current scene once the spawn is sent, 0 on another farm.
 */
#include "testserver/game/Companions.h"

#include "protocol/CompanionListResponse.h"
#include "protocol/FarmCompanionSpawnModule.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

void Companions::SendList(GameSession& session) {
    const PlayerState& player = session.Player();
    protocol::CompanionListResponse list;
    list.equippedCompanion = player.ActiveCompanion > 0 ? player.ActiveCompanion : -1;
    for (const std::int32_t descId : player.Companions) {
        const auto name = player.CompanionNames.find(descId);
        list.companions.emplace_back(descId, name != player.CompanionNames.end() ? name->second : std::string());
    }
    session.Send(list);
}

void Companions::SendFarmCompanion(GameSession& session, bool ownFarm) {
    PlayerState& player = session.Player();
    // Cleared ahead of the return below, so going to another farm resets the scene even when no
    // companion is equipped.
    if (!ownFarm) player.CompanionScene = 0;
    if (!ownFarm || player.ActiveCompanion <= 0) return;
    const ScenarioFarmer& farmer = session.World().Scenario().Farmer();
    // Two units along x from the farmer's scenario position, so the two do not stand on one spot:
    // a farmer placed at x 10 gives 12. Where the farmer has walked since plays no part.
    const Point at{farmer.position.x + 2.0f, farmer.position.y, farmer.position.z};
    protocol::FarmCompanionSpawnModule spawn;
    spawn.objId = FarmCompanionObjectId;
    spawn.descId = player.ActiveCompanion;
    spawn.position = ToWire(at);
    spawn.rotation = protocol::Vector3fModule(0.0f, 0.0f, 0.0f);
    spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
    const auto name = player.CompanionNames.find(player.ActiveCompanion);
    spawn.name = name != player.CompanionNames.end() ? name->second : std::string();
    spawn.rewardCooldown = player.CompanionRewardDue;
    session.Send(spawn);
    // The client alone moves a farm companion: the server keeps no object for it, only
    // where it stands.
    player.CompanionScene = session.Scene().SceneDescId();
}

}  // namespace tolvan::testserver
