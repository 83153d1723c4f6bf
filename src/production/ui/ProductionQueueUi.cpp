#include "production/ui/ProductionQueueUi.h"

#include "engine/animation/Animator.h"

#include "core/Game.h"
#include "economy/Wallet.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "production/Production.h"
#include "production/Storage.h"
#include "production/ui/ProductionPopups.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SkipTimersDesc.h"

namespace tolvan {

void ProductionQueueUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<ProductionQueueUi>("Tolvan.ProductionQueueUi").Base<BaseUi>();
        return true;
    }();
    (void)registered;
}

void ProductionQueueUi::SetupEntry(int index, const protocol::ProductionSlotModule& slot, bool unlocked,
                                   std::function<void(int32_t)> onSkip, std::function<void()> onRefresh,
                                   std::function<void()> onCollect) {
    slotIndex = index;
    productionSlotData = slot;
    onSkipAction = std::move(onSkip);
    onRefreshRequiredAction = std::move(onRefresh);
    onCollectReadyProduceAction = std::move(onCollect);
    justUnlocked = unlocked;
    isActive = false;
    tutorialTarget.clear();
    if (IsEmpty()) {
        state = State::Empty;
        tutorialTarget = SlotPrefix + std::to_string(index);
        return;
    }
    const auto recipe =
        FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(slot.recipeDescId) : nullptr;
    isEvent = recipe && recipe->isEvent;
    const int64_t now = ServerTime::GetCurrentServerTime();
    const int64_t remaining = Production::Remaining(slot, now);
    // A start up to a second ahead already counts as running.
    isActive = remaining > 0 && slot.startTime - 1000 < now;
    if (remaining == 0) {
        const int32_t result = recipe ? recipe->result.descId : 0;
        if (Game::Items().GetMaxPickupAmount(result) <= 0) {
            state = State::ReadyStorageFull;
            return;
        }
        state = State::Ready;
        tutorialTarget = ReadyPrefix + std::to_string(index);
        return;
    }
    state = isActive ? State::Running : State::Waiting;
    tutorialTarget = SkipPrefix + std::to_string(index);
    if (isActive) UpdateTimeAndSkipPrice();
}

void ProductionQueueUi::SetupUnlockEntry(const Price& price, std::function<void(const Price&)> onUnlock,
                                         std::function<void()> onRefresh) {
    productionSlotData.reset();
    isActive = false;
    state = State::Locked;
    unlockSlotPrice = price;
    onUnlockSlotAction = std::move(onUnlock);
    onRefreshRequiredAction = std::move(onRefresh);
    tutorialTarget.clear();
}

void ProductionQueueUi::UpdateTimeAndSkipPrice() {
    if (!productionSlotData || !FrontEnd::IsInstantiated()) return;
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    const auto table = isEvent ? db.SkipTimersEventProductionDesc() : db.SkipTimersProductionDesc();
    const int64_t remaining = Production::Remaining(*productionSlotData, ServerTime::GetCurrentServerTime());
    skipCost = table ? table->GetSkipCostFromMilliseconds(remaining) : 0;
}

void ProductionQueueUi::OnSkipPressed() {
    if (Game::Wallet().GetAmount(PremiumCurrencyDescId) >= skipCost) {
        if (onSkipAction) onSkipAction(skipCost);
        return;
    }
    ProductionPopups::Instance().OpenPremiumShop();
}

void ProductionQueueUi::OnReadyPressed() {
    if (state == State::ReadyStorageFull) {
        ProductionPopups::Instance().StorageFull({});
        return;
    }
    if (state == State::Ready && onCollectReadyProduceAction) onCollectReadyProduceAction();
}

void ProductionQueueUi::OnUnlockPressed() {
    if (state == State::Locked && onUnlockSlotAction) onUnlockSlotAction(unlockSlotPrice);
}

void ProductionQueueUi::Update() {
    if (!isActive || !productionSlotData) return;
    UpdateTimeAndSkipPrice();
    if (Production::Remaining(*productionSlotData, ServerTime::GetCurrentServerTime()) == 0 && onRefreshRequiredAction) {
        isActive = false;
        onRefreshRequiredAction();
    }
}

void ProductionQueueUi::SetHovering(bool hovered) {
    hovering = hovered;
    if (auto* machine = GetComponent<engine::Animator>()) machine->SetBool("Hovering", hovered);
}

}  // namespace tolvan
