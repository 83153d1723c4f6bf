#include "production/ui/ProductionQueueUi.h"

#include <utility>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "economy/Wallet.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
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
        engine::TypeRegistry::Register<ProductionQueueUi>("Tolvan.ProductionQueueUi")
            .Base<BaseUi>()
            .Field("boxStatesNormal", &ProductionQueueUi::boxStatesNormal)
            .Field("boxStatesActive", &ProductionQueueUi::boxStatesActive)
            .Field("boxStatesUnlock", &ProductionQueueUi::boxStatesUnlock)
            .Field("boxTop", &ProductionQueueUi::boxTop)
            .Field("unlockButton", &ProductionQueueUi::unlockButton)
            .Field("backgroundImage", &ProductionQueueUi::backgroundImage)
            .Field("productionIcon", &ProductionQueueUi::productionIcon)
            .Field("productionReadyParent", &ProductionQueueUi::productionReadyParent)
            .Field("productionReadyButton", &ProductionQueueUi::productionReadyButton)
            .Field("productionTimeText", &ProductionQueueUi::productionTimeText)
            .Field("resultAmountText", &ProductionQueueUi::resultAmountText)
            .Field("productionTimeProgressBar", &ProductionQueueUi::productionTimeProgressBar)
            .Field("skipButton", &ProductionQueueUi::skipButton)
            .Field("unlockPriceUi", &ProductionQueueUi::unlockPriceUi)
            .Field("animator", &ProductionQueueUi::animator);
        return true;
    }();
    (void)registered;
}

void ProductionQueueUi::Awake() {
    BaseUi::Awake();
    if (TolvanButton* button = skipButton.Get()) button->AddListener([this] { OnSkipPressed(); });
    if (TolvanButton* button = productionReadyButton.Get()) button->AddListener([this] { OnReadyPressed(); });
    if (TolvanButton* button = unlockButton.Get()) button->AddListener([this] { OnUnlockPressed(); });
}

void ProductionQueueUi::SetShown(engine::GameObject* part, bool shown) {
    if (part != nullptr && part->activeSelf() != shown) part->SetActive(shown);
}

void ProductionQueueUi::ShowProduct(const RecipeDesc* recipe, bool shown) {
    if (engine::Image* icon = productionIcon.Get()) {
        if (recipe != nullptr) icon->SetSprite(recipe->GetResultIcon());
        SetShown(icon->gameObject(), shown);
    }
    TolvanText* amount = resultAmountText.Get();
    if (amount == nullptr) return;
    const int32_t results = recipe != nullptr ? recipe->result.amount : 0;
    SetShown(amount->gameObject(), shown && results > 1);
    if (shown && results > 1)
        amount->SetText(LocalizableString::Get(
            AmountKey, ResolverData({StringPair("amount", std::to_string(results), false)})));
}

void ProductionQueueUi::ShowState(bool queued) {
    const bool locked = state == State::Locked;
    const bool empty = state == State::Empty;
    const bool ready = state == State::Ready || state == State::ReadyStorageFull;
    SetShown(boxStatesUnlock.Get(), locked);
    SetShown(boxStatesNormal.Get(), empty || state == State::Waiting);
    SetShown(boxStatesActive.Get(), state == State::Running);
    SetShown(productionReadyParent.Get(), ready);
    SetShown(backgroundImage.Get(), !locked && !empty && !ready);
    if (TolvanButton* button = unlockButton.Get()) SetShown(button->gameObject(), locked);
    if (engine::Slider* bar = productionTimeProgressBar.Get()) SetShown(bar->gameObject(), isActive);
    if (TolvanText* time = productionTimeText.Get()) SetShown(time->gameObject(), isActive);
    if (TolvanButton* button = skipButton.Get()) SetShown(button->gameObject(), isActive);
    if (IconTextUi* price = unlockPriceUi.Get()) {
        SetShown(price->gameObject(), locked);
        if (locked && !unlockSlotPrice.entries.empty()) price->SetIconAndText(unlockSlotPrice.entries.front(), false);
    }
    const auto recipe = productionSlotData && FrontEnd::IsInstantiated()
                            ? FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(productionSlotData->recipeDescId)
                            : nullptr;
    ShowProduct(recipe.get(), !locked && !empty && !ready);
    if (engine::Image* readyIcon =
            productionReadyButton ? productionReadyButton->GetComponent<engine::Image>() : nullptr;
        readyIcon != nullptr && recipe != nullptr && ready)
        readyIcon->SetSprite(recipe->GetResultIcon());
    engine::Animator* machine = animator.Get();
    if (machine == nullptr) return;
    if (empty) machine->Play(NormalStateName);
    if (!empty && !locked) {
        machine->SetTrigger(queued ? "JustQueued" : "Queued");
        machine->SetBool("IsReady", ready);
        machine->SetBool("Producing", isActive);
    }
    if (justUnlocked) machine->SetTrigger("SlotUnlocked");
}

void ProductionQueueUi::SetupEntry(int index, const protocol::ProductionSlotModule& slot, bool unlocked,
                                   std::function<void(int32_t)> onSkip, std::function<void()> onRefresh,
                                   std::function<void()> onCollect) {
    prevSlotIndex = slotIndex;
    slotIndex = index;
    productionSlotData = slot;
    onSkipAction = std::move(onSkip);
    onRefreshRequiredAction = std::move(onRefresh);
    onCollectReadyProduceAction = std::move(onCollect);
    justUnlocked = unlocked;
    isActive = false;
    tutorialTarget.clear();
    timeLabel.clear();
    if (IsEmpty()) {
        state = State::Empty;
        tutorialTarget = SlotPrefix + std::to_string(index);
        wasEmptySlotBefore = true;
        ShowState(false);
        return;
    }
    const bool queued = std::exchange(wasEmptySlotBefore, false);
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
            ShowState(queued);
            return;
        }
        state = State::Ready;
        tutorialTarget = ReadyPrefix + std::to_string(index);
        ShowState(queued);
        return;
    }
    state = isActive ? State::Running : State::Waiting;
    tutorialTarget = SkipPrefix + std::to_string(index);
    ShowState(queued);
    if (isActive) UpdateTimeAndSkipPrice();
}

bool ProductionQueueUi::IsProductionReady() const {
    return !IsEmpty() && Production::Remaining(*productionSlotData, ServerTime::GetCurrentServerTime()) == 0;
}

engine::Vector2 ProductionQueueUi::GetProductionIconPosition() const {
    const engine::Transform* at = productionIcon ? productionIcon->transform() : transform();
    return engine::Vector2(at->position().x, at->position().y);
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
    timeLabel.clear();
    justUnlocked = false;
    ShowState(false);
}

void ProductionQueueUi::UpdateTimeAndSkipPrice() {
    if (!productionSlotData || !FrontEnd::IsInstantiated()) return;
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    const auto table = isEvent ? db.SkipTimersEventProductionDesc() : db.SkipTimersProductionDesc();
    const int64_t now = ServerTime::GetCurrentServerTime();
    const int64_t remaining = Production::Remaining(*productionSlotData, now);
    skipCost = table ? table->GetSkipCostFromMilliseconds(remaining) : 0;
    timeLabel = TimeFormatter::FormatTimeString(remaining, false);
    if (TolvanText* time = productionTimeText.Get()) time->SetText(timeLabel);
    if (engine::Slider* bar = productionTimeProgressBar.Get())
        bar->SetValueWithoutNotify(Production::Progress(*productionSlotData, now));
    if (TolvanButton* button = skipButton.Get(); button != nullptr && button->TextComponent)
        button->TextComponent->SetText(std::to_string(skipCost));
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
    engine::Animator* machine = animator ? animator.Get() : GetComponent<engine::Animator>();
    if (machine != nullptr) machine->SetBool("Hovering", hovered);
}

}  // namespace tolvan
