#pragma once

// The order window of a plain orderboard: a column of order slots and, for the selected
// slot, its details (goods held and required, who placed the order, the rewards) or the wait
// panel with its countdown and skip price. Orders are delivered, substituted with premium
// currency, declined and skipped by requests; a delivery closes the window, and the deliver
// button stays locked for a short while after each delivery, across openings. A progress bar
// counts delivered orders towards a chest; the event orderboard shows the event's counter.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "orders/IOrderboardWindow.h"
#include "orders/OrderboardBuildingSlotEntry.h"
#include "protocol/OrderboardModule.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class OrderboardDesc;
class OrderboardEventRewardsCounter;
class OrderboardSlot;
class RenderToTextureUi;
class UiShaderExposer;

class OrderboardUi : public UiBuildingWindow, public IRewardPositionWindow, public IOrderboardWindow {
public:
    // The event orderboard, the one that shows the event's order-reward counter.
    static constexpr int32_t EventOrderboardDescId = 420001;
    static constexpr const char* DeliverButtonIdentifier = "OrderboardUi.DeliverButton";

    engine::Handle<PopupHeader> header;
    engine::Handle<engine::Image> headerImage;
    engine::Handle<engine::Transform> orderboardSlotsParent;
    engine::Template orderboardSlotPrefab;
    engine::Template orderboardSlotEventBonusPrefab;
    engine::Handle<engine::GameObject> orderDetails;
    engine::Handle<engine::GameObject> orderTimer;
    engine::Handle<TolvanText> selectionRequirementsHeader;
    engine::Handle<TolvanText> selectionTimerHeader;
    engine::Handle<engine::Transform> requiredItemsGrid;
    engine::Template orderRequirementItemPrefab;
    engine::Template swapperPrefab;
    engine::Handle<RenderToTextureUi> renderToTextureUi;
    engine::Handle<TolvanButton> collectButton;
    engine::Handle<engine::Image> collectButtonImageColored;
    engine::Handle<TolvanText> collectButtonText;
    engine::Handle<TolvanButton> declineButton;
    engine::Handle<UiShaderExposer> declineButtonShaderExposer;
    engine::Handle<UiShaderExposer> declineIconShaderExposer;
    engine::Handle<TolvanButton> skipButton;
    engine::Handle<TolvanText> skipPrice;
    engine::Handle<TolvanText> cooldownTimerText;
    engine::Handle<OrderboardEventRewardsCounter> orderboardEventRewardsCounter;
    engine::Handle<engine::GameObject> progressRewardTransform;
    engine::Handle<TolvanText> progressRewardProgressText;
    engine::Handle<engine::Slider> progressRewardSlider;
    engine::Handle<engine::Transform> progressRewardDividerTransform;
    engine::Template progressRewardDividerPrefab;
    engine::Handle<engine::Image> progressRewardGiftImage;
    // The chest's contents, shown while the gift is held.
    engine::Handle<engine::GameObject> progressRewardTooltip;
    engine::Handle<engine::Transform> tooltipRewardEntryContainer;
    // A TooltipGiftboxEntryUi row.
    engine::Template tooltipRewardEntryPrefab;

    std::optional<protocol::OrderboardModule> data;
    std::vector<OrderboardBuildingSlotEntry> orderboardSlotsEntries;
    std::vector<engine::Handle<OrderboardSlot>> orderboardSlots;
    engine::Handle<OrderboardSlot> currentlySelectedSlot;
    int64_t currentShownTimeWithSecondsPrecision = 0;
    int32_t skipSlotIndex = -1;
    float ButtonCooldownTime = 2.0f;
    float timeLastDelivery = -std::numeric_limits<float>::infinity();
    std::string locaTextShipIt;
    std::vector<engine::Handle<engine::GameObject>> progressRewardDividerList;

    // Registers "Tolvan.OrderboardUi" and its widgets (once).
    static void RegisterType();
    // Creates a slot widget from the template under `parent`, owned by `orderboard`.
    static OrderboardSlot* CreateSlot(const engine::Template& prefab, engine::Transform* parent, OrderboardUi& orderboard);
    // Shuffles in place with the reproducible generator seeded by `seed`.
    template <typename T>
    static void ShuffleList(std::vector<T>& list, int32_t seed);

    std::shared_ptr<OrderboardDesc> Desc() const;

    void SetOrderboardData(const protocol::OrderboardModule& moduleData) override;
    void OpenOrderboardWindow() override;
    void Open() override;
    void Close() override;
    void OnFocus() override;
    void Update() override;

    void RefreshState();
    void UpdateRewardProgress();
    void UpdateButtonCooldownState();
    void SetCurrentlySelectedOrderSlot(OrderboardSlot* slot);
    void OpenDetailsPanel();
    void OpenTimerPanel();
    void SetupSelectedSlotRequirements(const OrderboardBuildingSlotEntry& slot, int32_t orderIndex);
    void SetupQuestGiverPortrait(const OrderboardBuildingSlotEntry& slot);
    void CheckIfOrderIsComplete();
    void CheckIfOrderCanBeSkipped();
    void DeliverSlot(OrderboardSlot& slot);
    void SubstituteSlotWithRC(OrderboardSlot& slot, int32_t expectedCost);
    void SkipSlotWithRC(OrderboardSlot& slot, int32_t expectedCost);
    void DeclineSlot(OrderboardSlot& slot);
    void OnOrderDelivered();
    void PlayDeliveryEffect();
    void SelectOrderByIndex(int32_t index);
    void PreSelectFirstOrder();
    engine::SpriteRef GetEventHeader() const;
    OrderboardSlot* CreateAndSetupSlot(const OrderboardDesc& desc, const engine::Template& prefabType, int32_t index);
    void HandleStorageDataChanged();
    void HandleDataChanged(int32_t orderboardDescId);

    engine::Transform* GetRewardStartAnchor(int index) override;
    bool IsRewardSourceActive(int index) override;
    void OnRewardSpawn() override {}

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetCollectButtonToNormalState();
    void DestroySlots();
    // The slot's position in the column, as the requests name it.
    int32_t PositionOf(const OrderboardSlot& slot) const;
    void Select(OrderboardSlot& slot);

    EventSubscription storageChanged;
    EventSubscription boardChanged;
    int buttonCooldownTweenId = 0;
};

}  // namespace tolvan

#include "orders/ui/OrderboardShuffle.h"
