/*
 * Spawns a scene's NPCs and finds them again by desc id. Object ids are not stored: both functions
 * count up from the scene's first NPC id in list order, so they must walk the list alike.
 */
#include "testserver/game/Npcs.h"

#include <cmath>

#include "protocol/NpcSpawnModule.h"
#include "testserver/game/FarmScenario.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/WireGeometry.h"

namespace tolvan::testserver {

void Npcs::SendNpcs(GameSession& session, const ScenarioScene& scene, bool ownFarm) {
    std::int32_t objId = scene.firstNpcObjectId;
    PlayerState& player = session.Player();
    for (const ScenarioNpc& npc : scene.npcs) {
        const bool owned = ownFarm && npc.owned;
        auto due = player.NpcGiftDue.find(npc.descId);
        // The first gift's time is set when the player first meets the NPC as its owner, 2.5
        // seconds becoming 2500 ms. Later loads find the entry and do not restart the wait.
        if (owned && due == player.NpcGiftDue.end())
            due = player.NpcGiftDue
                      .emplace(npc.descId, session.Now() + std::llround(npc.firstGiftSeconds * 1000.0f))
                      .first;
        protocol::NpcSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = npc.descId;
        spawn.position = ToWire(npc.position);
        spawn.rotation = protocol::Vector3fModule(0.0f, npc.yaw, 0.0f);
        spawn.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        spawn.owned = owned;
        // `due` may be end() for an NPC that is not owned, so it is read only for an owned one.
        spawn.rewardCooldown = owned ? due->second : 0;
        session.Send(spawn);
        session.Scene().Add(SceneObject{objId, npc.descId, "npc", owned ? player.PlayerId : 0, ActorWalk(npc.position), 0.4f});
        ++objId;
    }
}

const ScenarioNpc* Npcs::Find(GameSession& session, std::int32_t descId, std::int32_t& objId) {
    const ScenarioScene* scene = session.World().Scenario().ForScene(session.Scene().SceneDescId());
    if (scene == nullptr) return nullptr;
    objId = scene->firstNpcObjectId;
    for (const ScenarioNpc& npc : scene->npcs) {
        // The object must also be in the session's scene. `objId` is meaningful only when an NPC
        // is returned, as the search changes it on the way.
        if (npc.descId == descId && session.Scene().Find(objId) != nullptr) return &npc;
        ++objId;
    }
    return nullptr;
}

}  // namespace tolvan::testserver
