#pragma once

// One trader's slot of the shipment window: the goods asked for with held and required
// amounts, and a ship button while the slot is not shipped.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class QuestDesc;
class ShipmentsUi;
class TolvanButton;
class TolvanText;

enum class ShipmentState : int32_t { None = 0, NotShippable = 1, Shippable = 2, Shipped = 3 };

std::string ToString(ShipmentState state);

class ShipmentSlot : public BaseUi {
public:
    engine::Handle<engine::GameObject> shippableIndicator;
    engine::Handle<engine::GameObject> shippedIndicator;
    engine::Handle<TolvanButton> shipOrderButton;
    engine::Handle<TolvanText> resourceCost;

    ShipmentState currentState = ShipmentState::None;
    engine::Handle<ShipmentsUi> owner;
    std::shared_ptr<tolvan::QuestDesc> questDesc;
    int32_t slotIndex = -1;

    // Registers "Tolvan.ShipmentSlot" (once).
    static void RegisterType();

    ShipmentState State() const { return currentState; }
    const std::shared_ptr<tolvan::QuestDesc>& QuestDesc() const { return questDesc; }
    void SetState(ShipmentState newState);
    void SetQuestDetailsFrom(int32_t questId);
    void UpdateInfo();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace tolvan
