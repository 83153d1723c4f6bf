#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "world/desc/ObjDesc.h"

namespace tolvan {

// Which window a board opens in: the order window, or one of the shipment stands.
enum class OrderboardUITypes : int32_t { Orderboard = 0, Shipment = 1, FishShipment = 2 };

// Where a delivery's effect plays: at the world's origin or at the board's building.
enum class DeliveryEffectSpawnLocation : int32_t { WorldOrigin = 0, Orderboard = 1 };

// One slot of a board: its quest pools and how long it waits after a decline or a delivery.
struct OrderboardSlotEntry {
    int32_t linearQuestpoolDescId = 0;
    int32_t sinkQuestpoolDescId = 0;
    int32_t randomQuestpoolDescId = 0;
    int32_t requiredLevel = 0;
    int32_t declineCooldown = 0;  // seconds
    int32_t solvedCooldown = 0;   // seconds
};

// A chest won after so many delivered orders.
struct OrderboardProgressRewardEntry {
    int32_t progressRequirement = 0;
    int32_t chestDescId = 0;
};

// An order board.
class OrderboardDesc : public ObjDesc {
public:
    OrderboardUITypes uiType = OrderboardUITypes::Orderboard;
    std::vector<OrderboardSlotEntry> slotEntries;
    // Above 0: opening the board's window tells the server.
    int32_t resetInterval = 0;
    int32_t resetCooldown = 0;     // seconds
    int32_t completeCooldown = 0;  // seconds
    std::vector<OrderboardProgressRewardEntry> progressRewards;
    std::vector<int32_t> fulfillAllRewardNumSlots;
    std::vector<int32_t> fulfillAllRewardDescId;
    // The board belongs to a timed event and skips at the event's prices.
    bool isEvent = false;
    int32_t associatedUiBuildingDescId = 0;
    bool SpawnEffectOnDelivery = false;
    engine::Template DeliveryEffectPrefab;
    ::tolvan::DeliveryEffectSpawnLocation DeliveryEffectSpawnLocation = ::tolvan::DeliveryEffectSpawnLocation::WorldOrigin;
    // Read by the server's order pools; the client keeps them with the record.
    int32_t progressUnlockLevel = 0;
    int32_t sinkFactor = 0;
    engine::Template ClosedModel;

    int32_t MaxSlots() const { return static_cast<int32_t>(slotEntries.size()); }
    // The UI building that hosts the board (a UiBuildingDesc); null when the id is 0 or below.
    std::shared_ptr<ObjDesc> GetBuildingForOrderboard() const;
};

}  // namespace tolvan
