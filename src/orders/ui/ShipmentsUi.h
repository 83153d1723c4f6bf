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
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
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
    static constexpr int32_t ShipmentHelpContextTutorialDescId = 370003;

    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> shipmentsTimer;
    // One per slot, in slot order.
    std::vector<engine::Handle<engine::Image>> orderCompletionIndicators;
    engine::Handle<engine::Transform> orderboardSlotsParent;
    // A ShipmentSlot.
    engine::Template shipmentSlotTemplate;
    engine::Color resourceTextColor = engine::Color::white;
    engine::Color insufficientResourceTextColor = engine::Color::red;
    engine::Color incompleteOrderColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    engine::Color completeOrderColor = engine::Color(0.3f, 0.8f, 0.3f, 1.0f);
    engine::Handle<engine::Image> chestTopClosed;
    engine::Handle<engine::Image> chestBottom;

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
    // A storage change redraws shipped slots at once; a board change plays their completion.
    void RefreshState(bool instantUpdate);
    void UpdateShipmentSlotsLength(int32_t maxSlots);
    ShipmentSlot* CreateSlot(const engine::Template& slotTemplate, int32_t slotIndex);
    void OnShipButton(ShipmentSlot& slot);
    // How long the stand waits before new orders, in ms.
    int64_t GetCooldownMs() const;
    void SetPendingShipmentSlot(ShipmentSlot* slot);
    // The screen point of the last shipped slot's centre; zero without a main camera.
    engine::Vector2 GetSlotScreenPosition() const;
    void HandleStorageDataChanged();
    void HandleDataChanged(int32_t orderboardDescId);
    void Update() override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void ShowFulfillAllChest(const OrderboardDesc& desc);
    int32_t PositionOf(const ShipmentSlot& slot) const;

    EventSubscription storageChanged;
    EventSubscription boardChanged;
};

}  // namespace tolvan
