#pragma once

// The server's messages about what the farm produces with: the storage, the fertilizers and
// the farm's buffs. Registered by RegisterProduction. Main thread only; keeps no state.

namespace tolvan {

namespace protocol {
class StorageResponseModule;
class FertilizeUpdateResponseModule;
class FarmBuffResponseModule;
}  // namespace protocol

class ProductionMessageHandlers {
public:
    void HandleStorageResponse(const protocol::StorageResponseModule& message);
    void HandleFertilizeUpdateResponse(const protocol::FertilizeUpdateResponseModule& message);
    void HandleFarmBuffUpdateResponse(const protocol::FarmBuffResponseModule& message);
};

}  // namespace tolvan
