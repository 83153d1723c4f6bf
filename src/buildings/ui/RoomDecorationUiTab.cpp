/*
 * Filters the full decoration list down to one type and turns it into tiles while the tab is on
 * show. Setup only stores the matching records and the click action; ShowContent builds the tiles
 * from them and HideContent destroys the tiles but keeps the records, so the tab can be shown
 * again without another Setup. SelectFirstItem looks among the built tiles and therefore has to
 * come after ShowContent. The badge is computed from the records, so it works for a hidden tab
 * too.
 */
#include "buildings/ui/RoomDecorationUiTab.h"

#include <string>
#include <utility>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {

// The static local makes the body run on the first call only. The base and the component types
// used by the fields are registered ahead of the tab itself.
void RoomDecorationUiTab::RegisterType() {
    static const bool registered = [] {
        TolvanTabUi::RegisterType();
        RoomDecorationUiTabItem::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<RoomDecorationUiTab>("Tolvan.RoomDecorationUi.Tab")
            .Base<TolvanTabUi>()
            .Field("RoomDecoType", &RoomDecorationUiTab::RoomDecoType)
            .Field("productUiTemplate", &RoomDecorationUiTab::productUiTemplate)
            .Field("uiItemsRoot", &RoomDecorationUiTab::uiItemsRoot)
            .Field("itemsToggleGroup", &RoomDecorationUiTab::itemsToggleGroup)
            .Field("notificationBadge", &RoomDecorationUiTab::notificationBadge);
        return true;
    }();
    (void)registered;
}

void RoomDecorationUiTab::Setup(const std::vector<std::shared_ptr<RoomDecoDesc>>& allItems,
                                RoomDecorationUiTabItem::ClickAction click) {
    items.clear();
    for (const std::shared_ptr<RoomDecoDesc>& desc : allItems) {
        // Null records are dropped here, which lets ShowContent and UpdateBadge dereference the
        // entries of items without a check.
        if (desc != nullptr && desc->roomDecoType == RoomDecoType) items.push_back(desc);
    }
    onItemClick = std::move(click);
    UpdateBadge();
}

void RoomDecorationUiTab::ShowContent() {
    TolvanTabUi::ShowContent();
    // Clears tiles left from an earlier showing; a second call without HideContent would otherwise
    // list each decoration twice.
    DestroyItems();
    engine::ToggleGroup* group = itemsToggleGroup.Get();
    // No tile is chosen yet while the tiles are being made, so the group has to accept having none
    // on. SelectFirstItem takes this permission away again.
    if (group != nullptr) group->allowSwitchOff = true;
    const RoomDecorationUiTabItem* prototype = productUiTemplate.Get();
    if (prototype == nullptr) {
        engine::Debug::LogError("RoomDecorationUi: the tab has no tile template");
        return;
    }
    for (const std::shared_ptr<RoomDecoDesc>& desc : items) {
        engine::GameObject* copy = engine::Object::Instantiate(prototype->gameObject(), uiItemsRoot.Get());
        copy->SetName("Tile" + std::to_string(desc->id));
        auto* item = copy->GetComponent<RoomDecorationUiTabItem>();
        // The template is inactive, and so is its copy until this call.
        copy->SetActive(true);
        if (item == nullptr) continue;
        item->Setup(desc, onItemClick, group);
        uiItems.emplace_back(item);
    }
    UpdateBadge();
}

void RoomDecorationUiTab::HideContent() {
    TolvanTabUi::HideContent();
    DestroyItems();
}

void RoomDecorationUiTab::DestroyItems() {
    for (const engine::Handle<RoomDecorationUiTabItem>& handle : uiItems) {
        if (RoomDecorationUiTabItem* item = handle.Get()) {
            // Out of the group at once: the group must not count a tile that is going.
            if (item->toggle) item->toggle->SetGroup(nullptr);
            engine::Object::Destroy(item->gameObject());
        }
    }
    uiItems.clear();
}

void RoomDecorationUiTab::UpdateTabState() {
    TolvanTabUi::UpdateTabState();
    UpdateBadge();
}

// The badge is a yes or no, not a count: three new decorations give 1, just as one does.
void RoomDecorationUiTab::UpdateBadge() {
    NotificationBadge* badge = notificationBadge.Get();
    if (badge == nullptr) return;
    bool any = false;
    for (const std::shared_ptr<RoomDecoDesc>& desc : items) any = any || RoomDecorationUiTabItem::HasNotification(*desc);
    badge->SetValue(any ? 1 : 0);
}

// Compares ids, and skips handles whose tile no longer exists. An empty uiItems, as in a hidden
// tab, gives null.
RoomDecorationUiTabItem* RoomDecorationUiTab::ItemFor(int32_t descId) const {
    for (const engine::Handle<RoomDecorationUiTabItem>& handle : uiItems) {
        RoomDecorationUiTabItem* item = handle.Get();
        if (item != nullptr && item->Desc != nullptr && item->Desc->id == descId) return item;
    }
    return nullptr;
}

void RoomDecorationUiTab::SelectFirstItem(int32_t descId) {
    RoomDecorationUiTabItem* item = ItemFor(descId);
    if (item == nullptr || !item->toggle) {
        engine::Debug::LogError(
            "SelectFirstItem: Could not preselect the first item because there is no item with the desc id " +
            std::to_string(descId));
    } else {
        item->toggle->SetIsOn(true);
    }
    // Done even when the wanted tile was not found, so the group is locked against switching off
    // in either case.
    if (engine::ToggleGroup* group = itemsToggleGroup.Get()) group->allowSwitchOff = false;
}

}  // namespace tolvan
