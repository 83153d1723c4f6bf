#pragma once

// One tab of the room decoration window: the decorations of one type (wall, floor,
// background or door) as tiles in a toggle group, made while the tab is shown and destroyed
// when it is hidden; its badge tells whether one of them is owned and not yet looked at.

#include <cstdint>
#include <memory>
#include <vector>

#include "buildings/ui/RoomDecorationUiTabItem.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/TolvanTabUi.h"
#include "world/records/RoomDecoDesc.h"

namespace tolvan {

class NotificationBadge;

class RoomDecorationUiTab : public TolvanTabUi {
public:
    ::tolvan::RoomDecoType RoomDecoType = ::tolvan::RoomDecoType::Wall;
    // An inactive child of the window's template, copied per tile.
    engine::Handle<RoomDecorationUiTabItem> productUiTemplate;
    engine::Handle<engine::Transform> uiItemsRoot;
    engine::Handle<engine::ToggleGroup> itemsToggleGroup;
    engine::Handle<NotificationBadge> notificationBadge;

    std::vector<std::shared_ptr<RoomDecoDesc>> items;
    std::vector<engine::Handle<RoomDecorationUiTabItem>> uiItems;
    RoomDecorationUiTabItem::ClickAction onItemClick;

    // Registers "Tolvan.RoomDecorationUi.Tab" (once).
    static void RegisterType();

    // The decorations of this tab's type among `allItems`, in their order.
    void Setup(const std::vector<std::shared_ptr<RoomDecoDesc>>& allItems, RoomDecorationUiTabItem::ClickAction click);
    using TolvanTabUi::Setup;

    bool HasContent() override { return !items.empty(); }
    void ShowContent() override;
    void HideContent() override;
    void UpdateTabState() override;
    // Turns the tile of that decoration on; afterwards no tile can be turned off by hand.
    void SelectFirstItem(int32_t descId);
    void UpdateBadge();
    // The tile of that decoration while the tab is shown; null otherwise.
    RoomDecorationUiTabItem* ItemFor(int32_t descId) const;

private:
    void DestroyItems();
};

}  // namespace tolvan
