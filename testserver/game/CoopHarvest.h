#pragma once

// Cooperative harvests on the server: players reserve slots on an object, every client in
// the scene hears the participant list, and when exactly enough have joined the harvest
// runs for the record's duration and ends for all of them at once.

#include <cstdint>

namespace tolvan::testserver {

class GameSession;
struct SceneObject;

class CoopHarvest {
public:
    CoopHarvest() = delete;

    // Adds the player in the lowest free slot (its own slot again when it has one) and
    // tells the scene; -1 when the object is full or not cooperative.
    static int Join(GameSession& session, SceneObject& object, std::int64_t playerId);
    static int RequiredPlayers(GameSession& session, const SceneObject& object);
    static void SendParticipants(GameSession& session, const SceneObject& object);
};

}  // namespace tolvan::testserver
