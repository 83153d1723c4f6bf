/*
 * Runs the storage window: tabs choose a filter, the filter chooses the stacks, and a tapped stack
 * opens one of two panels. OnCreate builds the tabs once; Open subscribes to storage changes and
 * fills the list, and Close ends the subscription. Tab clicks and storage messages meet in
 * OnItemsUpdated, which passes the filtered items to SetData; that rebuilds the entries and
 * refreshes the capacity display. The active tab and filter outlive Close, so the window opens
 * again on the last choice. Callbacks hold handles and check them before use, as windows, tabs and
 * entries can be gone by then.
 */
#include "production/ui/StorageUi.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPresenter.h"
#include "production/Storage.h"
#include "ui/kernel/UiUtils.h"
#include "world/design/DesignDB.h"
#include "world/desc/DesignDBConstants.h"
#include "world/records/ConfigDescs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

engine::Color FillColour(StorageFillState state) {
    const VisualDB* visualDb = BaseUi::GetVisualDb();
    // Without the visual data the text falls back to white.
    if (visualDb == nullptr) return engine::Color(1, 1, 1, 1);
    const StorageUiColorStates& colours = visualDb->UiColorDefinitions.Storage.MainUiProgressBarText;
    switch (state) {
        case StorageFillState::Full: return colours.Full;
        case StorageFillState::Critical: return colours.Critical;
        case StorageFillState::Default: break;
    }
    return colours.Default;
}

}  // namespace

void StorageUi::RegisterType() {
    static const bool registered = [] {
        StorageItemUi::RegisterType();
        StorageTabUi::RegisterType();
        StorageSellPanelUi::RegisterType();
        UiBuildingWindow::RegisterType();
        using S = StorageUi;
        engine::TypeRegistry::Register<S>("Tolvan.StorageUi")
            .Base<UiBuildingWindow>()
            .Field("itemTemplate", &S::itemTemplate)
            .Field("tabTemplate", &S::tabTemplate)
            .Field("itemAnchor", &S::itemAnchor)
            .Field("tabAnchor", &S::tabAnchor)
            .Field("toggleGroup", &S::toggleGroup)
            .Field("labelEmpty", &S::labelEmpty)
            .Field("popupCloseArea", &S::popupCloseArea)
            .Field("sellPanel", &S::sellPanel)
            .Field("infoPanel", &S::infoPanel)
            .Field("capacityText", &S::capacityText)
            .Field("capacityProgressBar", &S::capacityProgressBar);
        return true;
    }();
    (void)registered;
}

// The full test comes first, so a capacity of 0 with nothing stored counts as Full. With capacity
// 50 and threshold 10, 39 occupied leaves 11 free and gives Default, 40 leaves 10 and gives
// Critical, and 50 gives Full.
StorageFillState StorageUi::FillState(int32_t occupied, int32_t capacity, int32_t capacityThreshold) {
    if (occupied >= capacity) return StorageFillState::Full;
    // Widened to 64 bits so that the subtraction can't overflow.
    return int64_t{capacity} - occupied > capacityThreshold ? StorageFillState::Default : StorageFillState::Critical;
}

int32_t StorageUi::CapacityThreshold() const {
    DesignDB* db = GetDesignDb();
    const auto config = db != nullptr ? db->GetById<StorageConfigDesc>(DesignDBConstants::StorageConfigDescId) : nullptr;
    // A threshold of 0 turns Critical off: below capacity at least 1 is free, which is already
    // more than 0.
    return config != nullptr ? config->capacityThreshold : 0;
}

void StorageUi::OnCreate() {
    UiBuildingWindow::OnCreate();
    // The base runs on each call, but a second pass here would add the six tabs again.
    if (created) return;
    created = true;
    const engine::Handle<StorageUi> self(this);
    if (StorageInfoPanelUi* panel = infoPanel.Get())
        panel->onClose = [self] {
            if (StorageUi* window = self.Get(); window != nullptr && window->popupCloseArea)
                window->popupCloseArea->SetActive(false);
        };
    // The sell panel takes over the handler set just above, so closing either panel hides
    // popupCloseArea. This has to come after that assignment.
    if (StorageSellPanelUi* panel = sellPanel.Get()) panel->onClose = infoPanel ? infoPanel->onClose : nullptr;
    // The first tab has no filter and starts selected; it becomes the activeTab that the first
    // Open uses.
    CreateTab(nullptr, LocalizableString::Get("storage.all"), std::nullopt, true);
    CreateTab(iconResource, "", ItemType::RESOURCE, false);
    CreateTab(iconGood, "", ItemType::GOOD, false);
    CreateTab(iconMaterial, "", ItemType::MATERIAL, false);
    CreateTab(iconCrop, "", ItemType::CROP, false);
    CreateTab(iconFish, "", ItemType::FISH, false);
}

void StorageUi::CreateTab(const engine::SpriteRef& sprite, const std::string& text, std::optional<ItemType> filter,
                          bool preselected) {
    engine::GameObject* prototype = tabTemplate.Get();
    engine::Transform* anchor = tabAnchor.Get();
    // Without a template or an anchor no tab is made, and activeTab stays as it was.
    if (prototype == nullptr || anchor == nullptr) return;
    engine::GameObject* created = engine::Object::Instantiate(prototype, anchor);
    created->SetActive(true);
    auto* tab = created->GetComponent<StorageTabUi>();
    if (tab == nullptr) return;
    tab->Setup(sprite, text, filter);
    tab->SetSelected(preselected);
    const engine::Handle<StorageUi> self(this);
    const engine::Handle<StorageTabUi> handle(tab);
    if (engine::Toggle* toggle = tab->toggle.Get()) {
        // Set silently and before the listener is added, so that building the tabs doesn't fill
        // the list; Open does that.
        toggle->SetIsOnWithoutNotify(preselected);
        if (engine::ToggleGroup* group = toggleGroup.Get()) toggle->SetGroup(group);
        toggle->onValueChanged.AddListener([self, handle](bool isOn) {
            StorageUi* window = self.Get();
            StorageTabUi* chosen = handle.Get();
            // Switching tabs also reports the toggle that turns off. Only the one turning on sets
            // the filter, so the list isn't rebuilt for the tab being left.
            if (isOn && window != nullptr && chosen != nullptr) window->SetFilter(chosen, chosen->filter);
        });
    }
    tabs.emplace_back(tab);
    if (preselected) activeTab = tab;
}

void StorageUi::Open() {
    UiBuildingWindow::Open();
    const engine::Handle<StorageUi> self(this);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), [self] {
        if (StorageUi* window = self.Get()) window->OnItemsUpdated();
    });
    // Goes through SetFilter with the remembered values, which marks the tab, fills the list and
    // hides a panel left over from before. The notice below counts displayedEntries, so it has to
    // follow.
    SetFilter(activeTab.Get(), activeFilter);
    const Storage& storage = Game::Items();
    engine::UiPresenter::Notice("The storage window opens: " + std::to_string(displayedEntries.size()) +
                                " stacks, " + std::to_string(storage.OccupiedCapacity()) + "/" +
                                std::to_string(storage.Capacity));
}

void StorageUi::Close() {
    // A repeated call while the window is already closing does nothing.
    if (IsClosing) return;
    // Dropped before the base closes, so that a storage message no longer rebuilds the list of a
    // closing window.
    storageChanged.Reset();
    UiBuildingWindow::Close();
    CloseSellPanel();
    UiBuildingView = nullptr;
}

void StorageUi::SetFilter(StorageTabUi* tab, std::optional<ItemType> filter) {
    activeTab = tab;
    for (const engine::Handle<StorageTabUi>& each : tabs)
        if (StorageTabUi* shown = each.Get()) shown->SetSelected(shown == tab);
    // Must be set before OnItemsUpdated, because FilterByItemType reads activeFilter.
    activeFilter = filter;
    OnItemsUpdated();
    // The stack behind an open panel may not be in the new list, so the panel is closed with the
    // change.
    CloseSellPanel();
}

void StorageUi::OnItemsUpdated() {
    SetData(Game::Items().GetFilteredItems([this](const ItemDesc& desc) { return FilterByItemType(desc); }));
}

// Rebuilds all entries instead of matching old ones to new ones, so pointers to earlier entries
// must not be kept across a call.
void StorageUi::SetData(const std::vector<Item>& items) {
    for (const engine::Handle<StorageItemUi>& entry : displayedEntries)
        if (StorageItemUi* shown = entry.Get()) engine::Object::Destroy(shown->gameObject());
    displayedEntries.clear();
    engine::GameObject* prototype = itemTemplate.Get();
    engine::Transform* anchor = itemAnchor.Get();
    for (std::size_t k = 0; k < items.size() && prototype != nullptr && anchor != nullptr; ++k) {
        engine::GameObject* created = engine::Object::Instantiate(prototype, anchor);
        created->SetActive(true);
        auto* entry = created->GetComponent<StorageItemUi>();
        if (entry == nullptr) continue;
        entry->Show(items[k]);
        // The side follows from the column, k modulo 6: item 9 is in column 3 and opens to the
        // right, item 10 is in column 4 and opens to the left. The 4 belongs to a row of six and
        // has to be reconsidered if ItemsPerRow changes.
        const TooltipSide side = static_cast<int>(k % ItemsPerRow) < 4 ? TooltipSide::Right : TooltipSide::Left;
        const engine::Handle<StorageUi> self(this);
        const engine::Handle<StorageItemUi> handle(entry);
        if (TolvanButton* button = entry->button.Get())
            button->AddListener([self, handle, side] {
                StorageUi* window = self.Get();
                StorageItemUi* tapped = handle.Get();
                if (window != nullptr && tapped != nullptr)
                    window->OnItemSelected(dynamic_cast<engine::RectTransform*>(tapped->transform()), tapped->item, side);
            });
        displayedEntries.emplace_back(entry);
    }
    // Counts the entries shown, so a filter that matches nothing also brings up the empty label.
    if (engine::GameObject* empty = labelEmpty.Get()) empty->SetActive(displayedEntries.empty());
    SetupCapacityBar();
}

void StorageUi::SetupCapacityBar() {
    // Reads the whole storage, not the filtered list, so the numbers stay the same on all tabs.
    const Storage& storage = Game::Items();
    const int32_t occupied = storage.OccupiedCapacity();
    // Before the first storage message the capacity is 0: an empty bar, not 0/0.
    if (engine::Slider* bar = capacityProgressBar.Get()) bar->SetValue(storage.FillRatio());
    const std::string colour =
        UiUtils::ColorToHex(FillColour(FillState(occupied, storage.Capacity, CapacityThreshold())).ToColor32());
    if (TolvanText* text = capacityText.Get())
        text->SetText(fmt::format("<color=#{0}>{1}</color>/{2}", colour, occupied, storage.Capacity));
}

void StorageUi::OnItemSelected(const Item& item, TooltipSide side) {
    // Both panels are hidden first, so that going from a sellable stack to another kind doesn't
    // leave two open.
    if (StorageInfoPanelUi* panel = infoPanel.Get()) panel->gameObject()->SetActive(false);
    if (StorageSellPanelUi* panel = sellPanel.Get()) panel->gameObject()->SetActive(false);
    // An item without a Desc counts as not sellable and goes to the info panel.
    StorageInfoPanelUi* shown = item.Desc != nullptr && item.Desc->sellFromBarn
                                    ? static_cast<StorageInfoPanelUi*>(sellPanel.Get())
                                    : infoPanel.Get();
    if (shown != nullptr) shown->Show(item, side);
    if (engine::GameObject* area = popupCloseArea.Get()) area->SetActive(true);
}

void StorageUi::OnItemSelected(const engine::RectTransform* rect, const Item& item, TooltipSide side) {
    OnItemSelected(item, side);
    const bool sellable = item.Desc != nullptr && item.Desc->sellFromBarn;
    // Repeats the choice made in the other overload; the two conditions must stay alike, or the
    // wrong panel gets moved.
    StorageInfoPanelUi* shown = sellable ? static_cast<StorageInfoPanelUi*>(sellPanel.Get()) : infoPanel.Get();
    auto* panel = shown != nullptr ? dynamic_cast<engine::RectTransform*>(shown->transform()) : nullptr;
    if (rect == nullptr || panel == nullptr || (side != TooltipSide::Right && side != TooltipSide::Left)) return;
    std::array<engine::Vector3, 4> corners;
    UiUtils::GetViewportCornersBLTLTRBR(*rect, corners, UiUtils::FindDominantUiCam());
    // The corners come in the order bottom left, top left, top right, bottom right, so index 3 is
    // the lower right. From (0.40, 0.50) the panel goes to (0.54, 0.52) on the right or (0.205,
    // 0.52) on the left.
    const engine::Vector3 at = corners[3] + (side == TooltipSide::Right ? SellPanelOffsetRight : SellPanelOffsetLeft);
    UiUtils::SetPosViewport(*panel, engine::Vector2(at.x, at.y));
}

void StorageUi::CloseSellPanel() {
    if (StorageInfoPanelUi* panel = infoPanel.Get()) panel->gameObject()->SetActive(false);
    if (StorageSellPanelUi* panel = sellPanel.Get()) panel->gameObject()->SetActive(false);
    if (engine::GameObject* area = popupCloseArea.Get()) area->SetActive(false);
}

}  // namespace tolvan
