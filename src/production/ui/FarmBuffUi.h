#pragma once

// The farm-buff building's window: three slots showing the running buffs, and the drag menu
// with the buffs that can be activated (they have ingredients or are in stock). A dropped
// buff is refused while the slots are full or one of its type runs; otherwise it is taken
// from stock, paid, or its missing ingredients are offered. Nothing is predicted: the slots
// follow the server's buff message.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "production/ui/FarmBuffUiSlot.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

class DragAndDropHandler;
class FarmBuffDesc;
class IDraggable;

class FarmBuffUi : public UiBuildingWindow {
public:
    static constexpr int UiSlotCount = 3;
    static constexpr const char* UiPopupSuffixUsedBuff = "buffisused";
    static constexpr const char* UiPopupSuffixFullSlots = "slotsfull";
    static constexpr const char* UiPopupSuffixFreeBuff = "freebuff";
    static constexpr const char* DragMenuSaveSlot = "farmbuffs";

    // The template of one buff in the drag menu.
    engine::Template draggableFarmBuffUi;
    // Where the slots are made from their template; without them bare slots keep the logic.
    engine::Handle<engine::RectTransform> slotsParent;
    engine::Template slotTemplate;
    // Receives the dropped buffs; the window's whole area when the template names none.
    engine::Handle<engine::EventTrigger> dropArea;
    // The building's name and the help button (the window closes through `closeButton`,
    // or the header's own close button where the template gives one).
    engine::Handle<PopupHeader> header;
    static constexpr int32_t HelpTutorialDataDescId = 370022;
    // The row of the buff parts the player owns: one icon-with-text item per displayed part.
    engine::Handle<engine::RectTransform> ingredientsParent;
    engine::Template ingredientItemTemplate;

    static void RegisterType();

    void Open() override;
    void Close() override;
    // With every farm-buff record of the design data.
    void InitialSetup();
    void InitialSetup(std::vector<std::shared_ptr<const FarmBuffDesc>> descs);
    void UpdateFarmBuffs();
    // Each part's owned amount, as the storage holds it.
    void UpdateInventory();
    // The buffs the drag menu offers, in the sorted order.
    std::vector<std::shared_ptr<const FarmBuffDesc>> OfferedBuffs() const;
    void OnDropEvent(const IDraggable* dropped);
    void OnDropBuff(const FarmBuffDesc& desc);
    bool CanBeDropped(const FarmBuffDesc& desc);
    void HighlightAvailableSlots(const IDraggable* dragged);
    void DehighlightAvailableSlots();
    void ShowSimplePopup(std::string_view suffix, std::function<void()> action = [] {});

    const std::vector<engine::Handle<FarmBuffUiSlot>>& Slots() const { return slots; }
    const std::vector<engine::Handle<IconTextUi>>& OwnedIngredients() const { return ownedIngredients; }

protected:
    void OnCreate() override;

private:
    FarmBuffUiSlot* FirstEmptySlot() const;
    FarmBuffUiSlot* CreateSlot();
    void CreateIngredientItems();

    std::vector<engine::Handle<FarmBuffUiSlot>> slots;
    std::vector<engine::Handle<IconTextUi>> ownedIngredients;
    std::vector<std::shared_ptr<const FarmBuffDesc>> farmBuffDescs;
    bool initialSetup = false;
    std::shared_ptr<bool> subscribed;
    // Shared so that a copy made from a template starts unsubscribed of its own accord.
    std::shared_ptr<EventSubscription> farmBuffUpdates;
    std::shared_ptr<EventSubscription> storageUpdates;
    DragAndDropHandler* subscribedDrag = nullptr;
    void OnItemDragStart();
    void SetupHeader();
};

}  // namespace tolvan
