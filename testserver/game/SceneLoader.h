#pragma once

// Turns the scenario's data into what the server sends for a login and for a scene's
// load, and into the session's scene state the rules judge by: every object sent is an
// object the server knows, with its record, position and owner.

#include <cstdint>

#include "protocol/RoomSpawnModule.h"
#include "protocol/ToolListReponseModule.h"
#include "protocol/UnlockInventoryResponseModule.h"
#include "testserver/game/FarmScenario.h"

namespace tolvan::testserver {

struct SceneObject;

class GameSession;

class SceneLoader {
public:
    explicit SceneLoader(GameSession& session) : session(session) {}

    // Login answer, asset stage ALL, the own farm's load and its objects, wallet,
    // experience, energy, storage, tool and quest lists, scene sync completed.
    // A player without a character gets the creation answer instead and no farm.
    void SendOpening();
    // The own farm's load and its objects, the player's records, scene sync completed.
    void SendHome();
    // The load answer, the scene's objects and scene sync completed.
    void SendScene(std::int32_t sceneDescId, std::int64_t ownerId);
    // A room's spawn message: what the server sends again to sync a room's state.
    static protocol::RoomSpawnModule RoomState(std::int32_t objId, std::int32_t roomDescId, const Point& at,
                                               const RoomDecor& decor);
    // Every unlock the player owns, room decorations included: the client's unlock inventory.
    static protocol::UnlockInventoryResponseModule UnlockInventory(const PlayerState& player);
    // The player's whole tool list, each tool with its kind from its record.
    static protocol::ToolListReponseModule ToolList(GameSession& session);

private:
    void SendContents(std::int32_t sceneDescId, std::int64_t ownerId);
    void SendSceneObject(const ScenarioScene* data, std::int32_t sceneDescId, std::int64_t ownerId);
    void SendFarmer();
    void SendGrid(const ScenarioScene& data);
    void SendPlaces(const ScenarioScene& data);
    // The spawn of a grid object or place: a harvestable's with its harvest state.
    void SendObject(const SceneObject& object, float yaw);
    void SendRooms(const ScenarioScene& data);
    void SendBuildings(const ScenarioScene& data, std::int64_t ownerId);
    void StartBusySlots(const SceneObject& building, std::int32_t busySlots);
    void SendWorkshop(const SceneObject& building, const protocol::Vector3fModule& rotation,
                      const protocol::Vector3fModule& at, std::int32_t variant);
    void SendRecords();

    GameSession& session;
};

}  // namespace tolvan::testserver
