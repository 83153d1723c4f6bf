#pragma once

// The orderboard building's stand in the world, which its trader figure belongs to: a tap on
// the building opens the board's window through the orderboards, and a plain orderboard shows
// its "done" mark while one of its orders can be delivered. After a delivery the figure
// leaves and, the board's complete cooldown later, a new one arrives, carrying the progress
// chest when one was won; the chest's screen waits for that arrival.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "buildings/UiBuildingView.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "orders/OrderboardBuildingSlotEntry.h"
#include "protocol/OrderboardModule.h"

namespace tolvan {

class TimeDelayedAction;

class OrderboardVisualBehaviour : public engine::Component, public IObjViewExtension {
public:
    // The board; 0 takes the board of the UI building the stand belongs to.
    int32_t orderboardDescId = 0;
    // The board's figure; optional.
    engine::Template visualizationObjectPrefab;

    std::optional<protocol::OrderboardModule> data;
    std::vector<OrderboardBuildingSlotEntry> slots;
    engine::Handle<engine::GameObject> visualizationObject;
    bool visualsEnabled = false;
    int32_t progressRewardChestDescId = -1;

    // Registers "Tolvan.OrderboardVisualBehaviour" (once).
    static void RegisterType();

    // The trader stands at the stand and no shipment was taken yet.
    static bool IsTraderOnTheFarmButShipmentNotAccepted(int64_t resetTimestamp);
    // The trader left: the reset time has come (within the usual second).
    static bool IsTraderNotOnTheFarm(int64_t resetTimestamp);

    int32_t DescId() const;
    bool OpenUi(BaseWindow& window) override;
    void UpdateCheckmark();
    void UpdateVisuals();
    void HandleDataChanged(int32_t moduleDescId);
    void OnStorageDataChanged();
    void OnOrderboardCompleted(int32_t orderboardDescId);
    void OnOrderboardProgressRewardReceived(int32_t orderboardDescId);
    void SpawnVisuals();
    void HandleVisuals(bool show);

    void Start() override;
    void OnDestroy() override;

private:
    void TakeData();
    void FigureArrives();
    engine::GameObject* CreateFigure();

    engine::Handle<engine::GameObject> done;
    EventSubscription storageChanged;
    EventSubscription boardChanged;
    EventSubscription orderCompleted;
    EventSubscription rewardReceived;
    EventSubscription visualsHandled;
    std::shared_ptr<TimeDelayedAction> arrival;
    bool subscribed = false;
};

}  // namespace tolvan
