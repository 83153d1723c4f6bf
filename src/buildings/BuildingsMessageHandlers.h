#pragma once

// The server's messages about the player's tools and buildings: the tool belt, the stash of
// buildings not yet placed and the answer to a placement. Registered by RegisterBuildings.
// Main thread only; keeps no state.

namespace tolvan {

namespace protocol {
class ToolListReponseModule;
class BuildingStashResponseModule;
class BuildingPlacedResponseModule;
}  // namespace protocol

class BuildingsMessageHandlers {
public:
    void HandleToolList(const protocol::ToolListReponseModule& message);
    void HandleBuildingStashResponse(const protocol::BuildingStashResponseModule& message);
    void HandleBuildingPlacedResponse(const protocol::BuildingPlacedResponseModule& message);
};

}  // namespace tolvan
