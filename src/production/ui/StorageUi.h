#pragma once

// The storage window: the stored stacks in a grid of six columns, filtered by item kind, with
// the fill level of the shared capacity; a tapped stack opens its sell panel when it may be
// sold from the storage, else its info panel. The list follows every storage message.

#include <cstdint>
#include <optional>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/ToggleGroup.h"
#include "production/Item.h"
#include "production/ui/StorageItemUi.h"
#include "production/ui/StorageSellPanelUi.h"
#include "production/ui/StorageTabUi.h"
#include "ui/kernel/TolvanText.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

// How full the storage is, for its colours: Full at or over capacity, Critical when the free
// room is at most the configured threshold, Default otherwise.
enum class StorageFillState { Default = 0, Critical = 1, Full = 2 };

class StorageUi : public UiBuildingWindow {
public:
    static constexpr int ItemsPerRow = 6;
    // Where a stack's panel stands from the stack's lower-right corner, in viewport units.
    static inline const engine::Vector3 SellPanelOffsetRight{0.14f, 0.02f, 0.0f};
    static inline const engine::Vector3 SellPanelOffsetLeft{-0.195f, 0.02f, 0.0f};

    // Registers "Tolvan.StorageUi" (once).
    static void RegisterType();

    static StorageFillState FillState(int32_t occupied, int32_t capacity, int32_t capacityThreshold);

    void Open() override;
    void Close() override;

    void SetFilter(StorageTabUi* tab, std::optional<ItemType> filter);
    void OnItemsUpdated();
    void SetData(const std::vector<Item>& items);
    void SetupCapacityBar();
    // Columns 0 to 3 open their panel on the right of the stack, 4 and 5 on the left.
    void OnItemSelected(const Item& item, TooltipSide side);
    // The same, with the panel placed beside the tapped stack's rectangle.
    void OnItemSelected(const engine::RectTransform* rect, const Item& item, TooltipSide side);
    void CloseSellPanel();
    bool FilterByItemType(const ItemDesc& desc) const { return !activeFilter || desc.itemType == *activeFilter; }

    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<engine::GameObject> tabTemplate;
    engine::Handle<engine::Transform> itemAnchor;
    engine::Handle<engine::Transform> tabAnchor;
    // Makes the tabs exclusive.
    engine::Handle<engine::ToggleGroup> toggleGroup;
    engine::SpriteRef iconResource, iconGood, iconMaterial, iconCrop, iconFish;
    engine::Handle<engine::GameObject> labelEmpty;
    engine::Handle<engine::GameObject> popupCloseArea;
    engine::Handle<StorageSellPanelUi> sellPanel;
    engine::Handle<StorageInfoPanelUi> infoPanel;
    engine::Handle<TolvanText> capacityText;
    engine::Handle<engine::Slider> capacityProgressBar;

    const std::vector<engine::Handle<StorageItemUi>>& DisplayedEntries() const { return displayedEntries; }
    const std::vector<engine::Handle<StorageTabUi>>& Tabs() const { return tabs; }
    StorageTabUi* ActiveTab() const { return activeTab.Get(); }

protected:
    void OnCreate() override;

private:
    void CreateTab(const engine::SpriteRef& sprite, const std::string& text, std::optional<ItemType> filter,
                   bool preselected);
    int32_t CapacityThreshold() const;

    std::vector<engine::Handle<StorageItemUi>> displayedEntries;
    std::vector<engine::Handle<StorageTabUi>> tabs;
    std::optional<ItemType> activeFilter;
    engine::Handle<StorageTabUi> activeTab;
    EventSubscription storageChanged;
    bool created = false;
};

}  // namespace tolvan
