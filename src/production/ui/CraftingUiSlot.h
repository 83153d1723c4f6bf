#pragma once

// One slot of the crafting window: free (the product, ready to take an ingredient), cooling
// down (time and skip price) or on sale (price and purchase button). An ingredient dragged
// into a free slot crafts at once: room test, purchase of a missing amount, predicted
// cooldown, request and start sound.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/records/Price.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/widgets/ButtonBuy.h"

namespace tolvan {

class CraftingBuildingView;
class DragAndDropHandler;
class StorageFullBubbleUi;
class CraftingSlotData;
class BaseWindow;

class CraftingUiSlot : public BaseUi {
public:
    static constexpr const char* AmountKey = "production.amount";
    static constexpr const char* TutorialIdPrefix = "CraftingMenu.Slot.";
    static constexpr int32_t PremiumCurrencyDescId = 50002;

    enum class DragResult { Ignored, NotIngredient, StorageFull, Substitution, Crafted };
    enum class Shown { Nothing, Reward, Cooldown, Locked };

    engine::Handle<engine::GameObject> Cooldown;
    engine::Handle<engine::Text> CooldownTime;
    engine::Handle<engine::GameObject> Reward;
    engine::Handle<engine::GameObject> Locked;
    engine::Handle<engine::Text> PriceText;
    engine::Handle<ButtonBuy> SkipCooldownUi;
    engine::Handle<TolvanButton> PurchaseButton;
    // A drag that enters this area crafts in the slot.
    engine::Handle<engine::EventTrigger> TriggerArea;
    engine::Handle<engine::Image> PriceIcon;
    // Where the item visual lives, and the picture of the slot on sale.
    engine::Handle<engine::RectTransform> normalMode;
    engine::Handle<engine::Image> lockedMode;

    std::function<void()> PurchaseButtonClicked;
    std::function<void(int32_t)> CooldownSkipClicked;

    static void RegisterType();
    // The result fits when one crafting makes no more than it takes, or when the storage
    // has room for one more of it.
    static bool HasRoomForItem(int32_t costAmount, int32_t resultDescId, int32_t resultAmount);

    // A slot of the view (by its index), or none for the slot on sale.
    void SetData(std::optional<int32_t> slotIndex, CraftingBuildingView* view);
    void SetPurchaseData(const Price& unlockPrice);
    // A widget already registered as a tutorial target moves to its new index.
    void SetSlotIndex(int32_t index);
    // Gives the tutorial target up at once: the widget is about to go, and its successor
    // takes the same identifier in the same frame.
    void UnregisterTutorialTarget();
    int32_t SlotIndex() const { return slotIndex; }
    // The view's own record of the shown slot; none for the slot on sale or a gone view.
    CraftingSlotData* Slot() const;
    int64_t GetRemainingTime() const;
    bool IsInCooldown() const;
    int32_t GetSkipCost() const;
    Shown CurrentlyShown() const { return shown; }
    const std::string& PriceLabel() const { return priceLabel; }
    const std::string& TimeLabel() const { return timeLabel; }
    void SetParentWindow(BaseWindow* window) { parentWindow = window; }

    // The dragged item entered the slot: crafts while the dragged stack lasts.
    DragResult OnDraggedItemEntered();
    // The skip button: the shop when the premium currency does not cover the price.
    void OnSkipPressed();

    void Awake() override;
    void Update() override;
    // The storage-full hint a drag start shows on the slot, while it is shown.
    bool IsStorageHintShown() const;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void RegisterTutorialTarget();
    void OnItemDragStart();
    void OnItemDragEnd();
    void HideStorageHint();
    void OnPurchasePressed();
    void SetCooldownVisual();
    // Makes the item visual when there is none; its animator shows the cooldown.
    void EnsureCraftingItem(bool inCooldown);
    void Show(Shown what);

    engine::Handle<CraftingBuildingView> view;
    std::optional<int32_t> shownSlot;
    int32_t slotIndex = 0;
    bool updatedOnce = false;
    bool wasInCooldownLastFrame = false;
    bool skipEnabled = true;
    int64_t lastCooldownValue = -1;
    Shown shown = Shown::Nothing;
    std::string priceLabel;
    std::string timeLabel;
    BaseWindow* parentWindow = nullptr;
    // The item visual made from the building's backer, while the slot has one.
    engine::Handle<engine::GameObject> craftingItem;
    engine::Handle<StorageFullBubbleUi> storageFullBubbleUi;
    DragAndDropHandler* subscribedDrag = nullptr;
    std::string registeredTarget;
};

}  // namespace tolvan
