#pragma once

// The NPCs of a scene as the server spawns them, and their gifts: an owned NPC's gift is
// due at a server time kept per player; a claim before it is ignored.

#include <cstdint>

namespace tolvan::testserver {

class GameSession;
struct ScenarioNpc;
struct ScenarioScene;

class Npcs {
public:
    // Spawns the scene's NPCs; on a farm that is not the player's own, nobody is owned.
    static void SendNpcs(GameSession& session, const ScenarioScene& scene, bool ownFarm);
    // The scenario NPC of the current scene with that desc, and its object id; null when none.
    static const ScenarioNpc* Find(GameSession& session, std::int32_t descId, std::int32_t& objId);
};

}  // namespace tolvan::testserver
