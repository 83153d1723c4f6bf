#pragma once

// The server's messages about orders: the orderboards and their reward chests, the cargo
// boats and the expeditions. Registered by RegisterOrders. Main thread only; keeps no state.

namespace tolvan {

namespace protocol {
class OrderboardListResponseModule;
class OrderboardProgressRewardResponseModule;
class RewardChestResponseModule;
class CargoboardUpdateResponseModule;
class CargoEntryUpdateResponseModule;
class CargoSetAnimationStartedResponseModule;
class ExpeditionUpdateResponseModule;
}  // namespace protocol

class OrdersMessageHandlers {
public:
    void HandleOrderboardListResponse(const protocol::OrderboardListResponseModule& message);
    void HandleOrderboardProgressRewardResponse(const protocol::OrderboardProgressRewardResponseModule& message);
    void HandleRewardChestResponse(const protocol::RewardChestResponseModule& message);
    void HandleCargoboardResponseModule(const protocol::CargoboardUpdateResponseModule& message);
    void HandleCargoEntryUpdateModule(const protocol::CargoEntryUpdateResponseModule& message);
    void HandleCargoSetAnimationStartedModule(const protocol::CargoSetAnimationStartedResponseModule& message);
    void HandleExpeditionUpdateResponse(const protocol::ExpeditionUpdateResponseModule& message);
};

}  // namespace tolvan
