#pragma once

// One entry of the production window's queue: an empty slot, a waiting or running
// production with its time and skip price, a ready good to collect (or a full storage), or
// the slot on sale.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/records/Price.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "protocol/ProductionSlotModule.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

class ProductionUi;
class RecipeDesc;
class StorageFullBubbleUi;

class ProductionQueueUi : public BaseUi {
public:
    enum class State { Empty, Waiting, Running, Ready, ReadyStorageFull, Locked };
    static constexpr const char* SlotPrefix = "ProductionMenu.Slot.";
    static constexpr const char* SkipPrefix = "ProductionMenu.Skip.";
    static constexpr const char* ReadyPrefix = "ProductionMenu.Ready.";
    static constexpr int32_t PremiumCurrencyDescId = 50002;
    static constexpr const char* AmountKey = "production.amount";
    static constexpr const char* NormalStateName = "BuildingProductionItemNormal";

    // The entry's parts, all optional: an entry without them keeps the queue's logic.
    engine::Handle<engine::GameObject> boxStatesNormal;
    engine::Handle<engine::GameObject> boxStatesActive;
    engine::Handle<engine::GameObject> boxStatesUnlock;
    engine::Handle<engine::GameObject> boxTop;
    engine::Handle<TolvanButton> unlockButton;
    engine::Handle<engine::GameObject> backgroundImage;
    engine::Handle<engine::Image> productionIcon;
    engine::Handle<engine::GameObject> productionReadyParent;
    engine::Handle<TolvanButton> productionReadyButton;
    engine::Handle<TolvanText> productionTimeText;
    engine::Handle<TolvanText> resultAmountText;
    engine::Handle<engine::Slider> productionTimeProgressBar;
    engine::Handle<TolvanButton> skipButton;
    engine::Handle<IconTextUi> unlockPriceUi;
    engine::Handle<engine::Animator> animator;
    // A freshly queued production shows its ingredients dropping in, one after the other.
    engine::Handle<engine::Image> ingredientIcon;
    engine::Handle<engine::Animator> ingredientAnimator;
    float ingredientAnimationDurationSecs = 0.4f;

    static void RegisterType();
    void Awake() override;
    void OnDisableUi() override;
    void SetProductionUi(ProductionUi* window);
    ProductionUi* OwningWindow() const;

    void SetupEntry(int slotIndex, const protocol::ProductionSlotModule& slot, bool justUnlocked,
                    std::function<void(int32_t)> onSkipAction, std::function<void()> onRefreshRequiredAction,
                    std::function<void()> onCollectReadyProduceAction);
    void SetupUnlockEntry(const Price& unlockSlotPrice, std::function<void(const Price&)> onUnlockSlotAction,
                          std::function<void()> onRefreshRequiredAction);

    bool IsEmpty() const { return !productionSlotData || productionSlotData->recipeDescId == -1; }
    bool IsProductionRunning() const { return isActive; }
    // The shown slot's time is up; false for an empty or locked entry.
    bool IsProductionReady() const;
    // Where the product's icon stands on the screen, for effects that start at the entry.
    engine::Vector2 GetProductionIconPosition() const;
    State CurrentState() const { return state; }
    int32_t SkipCost() const { return skipCost; }
    bool JustUnlocked() const { return justUnlocked; }
    // The tutorial target the entry registered ("" for none).
    const std::string& TutorialTarget() const { return tutorialTarget; }
    // The tutorial registry knows the entry's slot, skip button and ready button under the
    // slot's index; an entry unregisters them before every set-up and when it is disabled.
    void RegisterUiElement(bool& registerFlag, const char* uiElementPrefix, engine::GameObject* go);
    void UnregisterUiElement(bool& registerFlag, const char* uiElementPrefix, engine::GameObject* go);
    void UnregisterAllUiElements();
    StorageFullBubbleUi* StorageFullBubble() const;
    bool IsShowingIngredients() const { return ingredientIcon && ingredientIcon->gameObject()->activeSelf(); }
    // The remaining time as the entry shows it ("" while it shows none).
    const std::string& TimeLabel() const { return timeLabel; }

    // The hover highlight while a recipe is held over the window; the entry's animator
    // shows it as "Hovering" when it has one.
    void OnHover() { SetHovering(true); }
    void OnHoverEnd() { SetHovering(false); }
    bool IsHovered() const { return hovering; }

    void OnSkipPressed();
    void OnReadyPressed();
    void OnUnlockPressed();
    void Update() override;

private:
    void UpdateTimeAndSkipPrice();
    engine::GameObject* SlotTarget() const;
    engine::GameObject* SkipTarget() const;
    engine::GameObject* ReadyTarget() const;
    void ShowStorageFullBubble();
    void DestroyStorageFullBubble();
    void PlayIngredientAnimation();
    void ShowIngredient(std::size_t index);
    void EndIngredientAnimation();
    void SetHovering(bool hovered);
    // Shows the parts of the current state; `queued` tells a freshly filled slot.
    void ShowState(bool queued);
    void ShowProduct(const RecipeDesc* recipe, bool shown);
    static void SetShown(engine::GameObject* part, bool shown);

    std::optional<protocol::ProductionSlotModule> productionSlotData;
    std::function<void(int32_t)> onSkipAction;
    std::function<void()> onRefreshRequiredAction;
    std::function<void()> onCollectReadyProduceAction;
    std::function<void(const Price&)> onUnlockSlotAction;
    Price unlockSlotPrice;
    State state = State::Empty;
    int slotIndex = 0;
    int prevSlotIndex = 0;
    int32_t skipCost = 0;
    bool isActive = false;
    bool isEvent = false;
    bool justUnlocked = false;
    bool hovering = false;
    std::string tutorialTarget;
    std::string timeLabel;
    bool wasEmptySlotBefore = false;
    bool isSlotUiElementRegistered = false;
    bool isSkipUiElementRegistered = false;
    bool isReadyUiElementRegistered = false;
    engine::Handle<ProductionUi> productionUi;
    engine::Handle<StorageFullBubbleUi> storageFullBubbleUi;
};

}  // namespace tolvan
