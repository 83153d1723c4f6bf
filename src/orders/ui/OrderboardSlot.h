#pragma once

// One order in the order window's slot column: its rewards, its open, waiting and declined
// looks with the decline countdown, and, when it is set up, which panel the window shows.
// The window creates the slots anew on every refresh; a selected slot fills the window's
// details through the window.

#include <cstdint>
#include <memory>

#include "core/events/EventSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "orders/OrderboardBuildingSlotEntry.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class OrderboardUi;
class QuestDesc;
struct TimeDelayedAction;

class OrderboardSlot : public engine::Component, public engine::ISelectHandler {
public:
    // Lets the next selection through the interaction lock: the window's own choice.
    static inline bool IsFirstSelect = false;

    engine::Handle<engine::GameObject> activeState;
    engine::Handle<engine::GameObject> skippedState;
    engine::Handle<engine::Transform> rewardsContainer;
    // An OrderNotepadRewardItem.
    engine::Template ItemResourcePrefab;
    engine::Handle<TolvanText> slotCooldownText;
    engine::Handle<engine::GameObject> selected;
    engine::Handle<engine::GameObject> completed;
    engine::Handle<TolvanButton> selectButton;
    engine::Handle<engine::Image> eventBonusRewardIcon;

    int32_t slotIndex = 0;
    int64_t timeLeftMs = 0;
    float duration = 0.0f;
    int64_t startTime = 0;
    int32_t solvedCooldown = 0;
    int32_t declineCooldown = 0;
    int64_t currentShownTimeWithSecondsPrecision = 0;
    bool isOnDeclineCooldown = false;
    int32_t conditionsMet = 0;

    // Registers "Tolvan.OrderboardSlot" (once).
    static void RegisterType();

    OrderboardUi* Orderboard() const { return orderboard.Get(); }
    void SetOrderboard(OrderboardUi* window);
    const ::tolvan::QuestDesc* QuestDesc() const { return questDesc.get(); }
    const OrderboardBuildingSlotEntry& SlotInfo() const { return slotInfo; }

    void Setup(const OrderboardBuildingSlotEntry& slot, int32_t index);
    void OnSelect(engine::BaseEventData& eventData) override;
    void CheckIfCompleted();
    void UpdateTimerText(int64_t remaining);
    void HandleDataChanged();
    void SetSelectedMark(bool shown);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScheduleEndOfWait();
    void RemoveEndOfWait();

    engine::Handle<OrderboardUi> orderboard;
    std::shared_ptr<const ::tolvan::QuestDesc> questDesc;
    OrderboardBuildingSlotEntry slotInfo;
    std::shared_ptr<TimeDelayedAction> cooldownDelayedAction;
    EventSubscription dataChanged;
};

}  // namespace tolvan
