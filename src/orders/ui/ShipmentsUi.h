#pragma once

// The shipment window of a trader's stand: the trader's slots side by side, each shipped
// from the storage or, with goods missing, by paying them in premium currency. A countdown
// shows when the trader leaves; the window closes when every slot is shipped or the trader
// has left. One instance serves both kinds of stand.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "orders/IOrderboardWindow.h"
#include "orders/OrderboardBuildingSlotEntry.h"
#include "protocol/OrderboardModule.h"

namespace tolvan {

class OrderboardDesc;
class PopupHeader;
class ShipmentSlot;
class TolvanText;

class ShipmentsUi : public UiBuildingWindow, public IOrderboardWindow {
public:
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> shipmentsTimer;
    engine::Handle<engine::Transform> orderboardSlotsParent;
    // A ShipmentSlot.
    engine::Template shipmentSlotTemplate;

    std::vector<engine::Handle<ShipmentSlot>> shipmentSlots;
    std::optional<protocol::OrderboardModule> data;
    std::vector<OrderboardBuildingSlotEntry> slots;
    engine::Handle<ShipmentSlot> pendingRewardShipmentSlot;

    // Registers "Tolvan.ShipmentsUi" and its slot (once).
    static void RegisterType();

    std::shared_ptr<OrderboardDesc> Desc() const;
    void SetOrderboardData(const protocol::OrderboardModule& moduleData) override;
    void OpenOrderboardWindow() override { Open(); }
    void Open() override;
    void Close() override;
    bool BringUpperRightHudMenuToFront() const override { return true; }
    void RefreshState();
    void UpdateShipmentSlotsLength(int32_t maxSlots);
    ShipmentSlot* CreateSlot(int32_t slotIndex);
    void OnShipButton(ShipmentSlot& slot);
    void HandleDataChanged(int32_t orderboardDescId);
    void Update() override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    int32_t PositionOf(const ShipmentSlot& slot) const;

    EventSubscription storageChanged;
    EventSubscription boardChanged;
};

}  // namespace tolvan
