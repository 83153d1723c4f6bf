#pragma once

// The orderboard and the fish-shipments buttons share a template; the building they open
// tells them apart, in the lower-right order table too. A button shows while its building
// stands in the player's own scene and the level allows it, with a checkmark while an order
// of its board can be delivered. The feature that owns the board's windows opens them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/hud/IHudMenuItemWithUniqueId.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanButton;
class UiBuildingDesc;

class OrderboardHUDButton : public BaseUi, public IHudMenuItemWithUniqueId {
public:
    static constexpr bool HeldByManyHolders = true;

    // Opens the window of the board that the UI building hosts (the board's own kind).
    static inline std::function<void(int32_t uiBuildingDescId)> OpenOrderboardWindow;

    // Registers "Tolvan.OrderboardHUDButton" (once).
    static void RegisterType();
    static std::string GetUiIdentifier(int32_t uiBuildingDescId);

    int UniqueId() const override { return uiBuildingDescId; }
    void SetUiBuildingDescId(int32_t descId) { uiBuildingDescId = descId; }
    void Setup();
    void UpdateState();
    bool IsOrderboardAvailable() const;
    void UpdateCheckmark();
    void OnLevelUp();
    void OnBuildingRepaired();

    engine::Handle<engine::GameObject> shipmentIcon;
    engine::Handle<engine::GameObject> fishShipmentIcon;
    engine::Handle<engine::GameObject> orderboardIcon;
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::GameObject> checkmark;

    int32_t uiBuildingDescId = 0;
    std::shared_ptr<UiBuildingDesc> uiBuildingDesc;

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnSceneSynced();
    void OnClick();

    EventSubscription storageChanged;
    EventSubscription boardsChanged;
    EventSubscription levelUp;
    EventSubscription buildingCount;
    bool tapWired = false;
};

}  // namespace tolvan
