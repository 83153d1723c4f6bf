#pragma once

// The server's messages about the player's companions: the list and the one equipped.
// Registered by RegisterNpc. Main thread only; keeps no state.

namespace tolvan {

namespace protocol {
class CompanionListResponse;
class CompanionEquipResponseModule;
}  // namespace protocol

class NpcMessageHandlers {
public:
    void HandleCompanionListResponse(const protocol::CompanionListResponse& message);
    void HandleCompanionEquipResponse(const protocol::CompanionEquipResponseModule& message);
};

}  // namespace tolvan
