#pragma once

// One decoration tile of the room decoration window: its icon, its price while it is neither
// owned nor free, and a badge while the player owns it but has not looked at it yet. Turning
// the tile on clears that badge for good and hands the decoration to the window.

#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/BaseUi.h"
#include "world/records/RoomDecoDesc.h"

namespace tolvan {

class IconTextContainer;
class NotificationBadge;

class RoomDecorationUiTabItem : public BaseUi {
public:
    using ClickAction = std::function<void(const std::shared_ptr<RoomDecoDesc>&)>;

    engine::Handle<IconTextContainer> price;
    engine::Handle<engine::Image> icon;
    engine::Handle<NotificationBadge> notificationBadge;
    engine::Handle<engine::Toggle> toggle;
    ClickAction onClick;
    bool wasUnlocked = false;
    std::shared_ptr<RoomDecoDesc> Desc;

    // Registers "Tolvan.RoomDecorationUi.TabItem" (once).
    static void RegisterType();

    // Owned (in the unlock inventory) and its notification not cleared.
    static bool HasNotification(const RoomDecoDesc& desc);

    void Setup(std::shared_ptr<RoomDecoDesc> desc, ClickAction click, engine::ToggleGroup* toggleGroup);
    void RefreshLockedState();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnToggleChanged(bool isOn);
    void OnSelected();
    void OnInventoryUnlockUpdated();

    int toggleListener = -1;
};

}  // namespace tolvan
