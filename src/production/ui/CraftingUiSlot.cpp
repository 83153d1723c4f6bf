/*
 * Runs one crafting slot of the window, which shows a free slot, a cooldown or an offer to buy.
 * SetData chooses the first state from the building's slot, and Update then follows the server
 * clock and switches between free and cooling by itself. Dragging an ingredient over the slot
 * starts a crafting: the cooldown is predicted on the building's slot data, then requested from
 * the server. Purchase and skip presses go out through callbacks that the window sets. The
 * tutorial registration and the drag subscriptions last from OnSubscribe to OnUnsubscribe.
 */
#include "production/ui/CraftingUiSlot.h"

#include "core/Game.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "production/Storage.h"
#include "engine/animation/Animator.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "production/ui/ProductionPopups.h"
#include "production/ui/StorageFullBubbleUi.h"
#include "tutorial/TutorialManager.h"
#include "ui/drag/DragAndDropHandler.h"
#include "world/desc/IconDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SkipTimersDesc.h"

namespace tolvan {

void CraftingUiSlot::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<CraftingUiSlot>("Tolvan.CraftingUiSlot")
            .Base<BaseUi>()
            .Field("Cooldown", &CraftingUiSlot::Cooldown)
            .Field("CooldownTime", &CraftingUiSlot::CooldownTime)
            .Field("Reward", &CraftingUiSlot::Reward)
            .Field("Locked", &CraftingUiSlot::Locked)
            .Field("PriceText", &CraftingUiSlot::PriceText)
            .Field("SkipCooldownUi", &CraftingUiSlot::SkipCooldownUi)
            .Field("PurchaseButton", &CraftingUiSlot::PurchaseButton)
            .Field("TriggerArea", &CraftingUiSlot::TriggerArea)
            .Field("PriceIcon", &CraftingUiSlot::PriceIcon)
            .Field("normalMode", &CraftingUiSlot::normalMode)
            .Field("lockedMode", &CraftingUiSlot::lockedMode);
        return true;
    }();
    (void)registered;
}

// Every part is optional, so a widget built without a template gets no listeners and still works.
void CraftingUiSlot::Awake() {
    BaseUi::Awake();
    if (engine::EventTrigger* area = TriggerArea.Get()) {
        // Entering the area with a dragged item is enough to craft; the item need not be dropped.
        area->Add(engine::EventTriggerType::PointerEnter).AddListener([this](engine::BaseEventData&) {
            OnDraggedItemEntered();
        });
    }
    if (TolvanButton* button = PurchaseButton.Get()) button->AddListener([this] { OnPurchasePressed(); });
    if (ButtonBuy* skip = SkipCooldownUi.Get(); skip != nullptr && skip->Button)
        skip->Button->AddListener([this] { OnSkipPressed(); });
}

// The index is part of the tutorial name, so a registered widget must give up its old name and
// register again. An unregistered one only stores the index, and OnSubscribe uses it later.
void CraftingUiSlot::SetSlotIndex(int32_t index) {
    slotIndex = index;
    if (registeredTarget.empty()) return;
    UnregisterTutorialTarget();
    RegisterTutorialTarget();
}

void CraftingUiSlot::RegisterTutorialTarget() {
    // The name is kept because unregistering needs exactly the one that was registered, even after
    // slotIndex has changed.
    registeredTarget = std::string(TutorialIdPrefix) + std::to_string(slotIndex);
    Game::TutorialManager().UiRegistry.RegisterIdentifier(registeredTarget, *gameObject());
}

void CraftingUiSlot::UnregisterTutorialTarget() {
    if (!registeredTarget.empty())
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(registeredTarget, *gameObject(), true);
    // Clearing the name makes a second call do nothing, which matters because both the window and
    // OnUnsubscribe call this.
    registeredTarget.clear();
}

void CraftingUiSlot::OnSubscribe() {
    BaseUi::OnSubscribe();
    RegisterTutorialTarget();
    // The handler is remembered so that OnUnsubscribe leaves the same one it joined.
    subscribedDrag = DragAndDropHandler::Instance();
    if (subscribedDrag != nullptr) {
        subscribedDrag->OnDragStart.Subscribe(LocalEvent<>::Handler(this, &CraftingUiSlot::OnItemDragStart));
        subscribedDrag->OnDragEnd.Subscribe(LocalEvent<>::Handler(this, &CraftingUiSlot::OnItemDragEnd));
    }
}

void CraftingUiSlot::OnUnsubscribe() {
    UnregisterTutorialTarget();
    if (subscribedDrag != nullptr) {
        subscribedDrag->OnDragStart.Unsubscribe(LocalEvent<>::Handler(this, &CraftingUiSlot::OnItemDragStart));
        subscribedDrag->OnDragEnd.Unsubscribe(LocalEvent<>::Handler(this, &CraftingUiSlot::OnItemDragEnd));
    }
    subscribedDrag = nullptr;
    HideStorageHint();
    BaseUi::OnUnsubscribe();
}

// Warns as soon as a drag begins, before the player reaches the slot. The hint appears only when
// the dragged item is an ingredient here and the result would not fit; any other drag hides it.
void CraftingUiSlot::OnItemDragStart() {
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    const CraftingBuildingView* building = view.Get();
    const CraftingBuildingDesc* desc = building != nullptr ? building->CraftingDesc() : nullptr;
    std::optional<CraftingIngredient> ingredient;
    if (drag != nullptr && drag->Draggable != nullptr && desc != nullptr)
        ingredient = building->GetIngredientFromDescId(drag->Draggable->GetDescId());
    if (!ingredient || HasRoomForItem(ingredient->amountRequired, desc->resultingItem.descId, desc->resultingItem.amount)) {
        HideStorageHint();
        return;
    }
    // The bubble is made on first need and afterwards only switched on and off.
    if (!storageFullBubbleUi) {
        engine::Transform* parent = Reward ? Reward->transform() : transform();
        storageFullBubbleUi = engine::Handle<StorageFullBubbleUi>(StorageFullBubbleUi::CreateBubble(parent));
    }
    if (StorageFullBubbleUi* bubble = storageFullBubbleUi.Get()) bubble->gameObject()->SetActive(true);
}

void CraftingUiSlot::OnItemDragEnd() { HideStorageHint(); }

void CraftingUiSlot::HideStorageHint() {
    if (StorageFullBubbleUi* bubble = storageFullBubbleUi.Get()) bubble->gameObject()->SetActive(false);
}

bool CraftingUiSlot::IsStorageHintShown() const {
    const StorageFullBubbleUi* bubble = storageFullBubbleUi.Get();
    return bubble != nullptr && bubble->gameObject()->activeInHierarchy();
}

void CraftingUiSlot::OnPurchasePressed() {
    // A drag that passes over the button is no purchase.
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    if (drag != nullptr && drag->IsDraggingObject) return;
    if (PurchaseButtonClicked) PurchaseButtonClicked();
}

// A crafting that uses up at least as much as it yields needs no extra room: 3 in and 1 out passes
// even with full storage. With 1 in and 2 out, the storage must still accept some of the result.
bool CraftingUiSlot::HasRoomForItem(int32_t costAmount, int32_t resultDescId, int32_t resultAmount) {
    return resultAmount <= costAmount || Game::Items().GetMaxPickupAmount(resultDescId) > 0;
}

// No index means the slot on sale, shown as locked. Otherwise a remaining time of 0 shows the free
// slot and a running cooldown shows the timer. A cooldown that starts in this very millisecond
// matches neither, and Update shows it once the clock moves on.
void CraftingUiSlot::SetData(std::optional<int32_t> index, CraftingBuildingView* building) {
    view = engine::Handle<CraftingBuildingView>(building);
    shownSlot = index;
    const CraftingBuildingDesc* desc = building != nullptr ? building->CraftingDesc() : nullptr;
    if (!index) {
        if (engine::Image* picture = lockedMode.Get(); picture != nullptr && desc != nullptr)
            picture->SetSprite(desc->backerLockedIcon);
        craftingItem = {};
        Show(Shown::Locked);
        return;
    }
    if (GetRemainingTime() == 0) {
        EnsureCraftingItem(false);
        Show(Shown::Reward);
        return;
    }
    if (IsInCooldown()) {
        EnsureCraftingItem(true);
        SetCooldownVisual();
    }
}

// The building's backer object is created once and reused, and its animator is told which state to
// play.
void CraftingUiSlot::EnsureCraftingItem(bool inCooldown) {
    const CraftingBuildingView* building = view.Get();
    const CraftingBuildingDesc* desc = building != nullptr ? building->CraftingDesc() : nullptr;
    if (!craftingItem && desc != nullptr && !desc->backerNormalIcon.empty()) {
        engine::Transform* parent = normalMode ? static_cast<engine::Transform*>(normalMode.Get()) : transform();
        craftingItem = engine::Handle<engine::GameObject>(desc->backerNormalIcon.Instantiate(parent));
    }
    engine::GameObject* item = craftingItem.Get();
    if (item == nullptr) return;
    if (auto* machine = item->GetComponent<engine::Animator>()) machine->SetBool("IsCooldown", inCooldown);
}

void CraftingUiSlot::SetPurchaseData(const Price& unlockPrice) {
    // Only the first entry of the price is shown. A free slot gets the no-cost text key instead of
    // a number and has its currency icon hidden.
    priceLabel = unlockPrice.entries.empty() ? "tooltips.no_cost" : std::to_string(unlockPrice.entries.front().amount);
    if (PriceText) PriceText->SetText(priceLabel);
    engine::Image* priceIcon = PriceIcon.Get();
    if (priceIcon == nullptr) return;
    const bool free = unlockPrice.entries.empty();
    if (!free && FrontEnd::IsInstantiated()) {
        const auto currency = FrontEnd::Instance()->DesignDB().GetById<IconDesc>(unlockPrice.entries.front().descId);
        priceIcon->SetSprite(currency ? currency->Icon : nullptr);
    }
    priceIcon->gameObject()->SetActive(!free);
}

// Looked up on each call rather than stored, so the result follows the building's current data. It
// is null for a slot on sale.
CraftingSlotData* CraftingUiSlot::Slot() const {
    CraftingBuildingView* building = view.Get();
    return building != nullptr && shownSlot ? building->GetSlotByIndex(*shownSlot) : nullptr;
}

int64_t CraftingUiSlot::GetRemainingTime() const {
    const CraftingSlotData* slot = Slot();
    // A slot implies a live view, so view needs no check of its own. No slot counts as 0, which
    // callers that must tell the difference check separately.
    return slot != nullptr ? view->GetRemainingTime(*slot) : 0;
}

bool CraftingUiSlot::IsInCooldown() const {
    const CraftingSlotData* slot = Slot();
    // The start must lie strictly before now: a cooldown begun at 1000 is not cooling at 1000 but
    // is at 1001.
    return slot != nullptr && GetRemainingTime() > 0 && slot->CooldownStartTime < ServerTime::GetCurrentServerTime();
}

int32_t CraftingUiSlot::GetSkipCost() const {
    const auto table = FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().SkipTimersCraftingDesc() : nullptr;
    return table ? table->GetSkipCostFromMilliseconds(GetRemainingTime()) : 0;
}

// Exactly one state is active at a time, and parts missing from the template are passed over.
void CraftingUiSlot::Show(Shown what) {
    shown = what;
    if (engine::GameObject* part = Reward.Get()) part->SetActive(what == Shown::Reward);
    if (engine::GameObject* part = Cooldown.Get()) part->SetActive(what == Shown::Cooldown);
    if (engine::GameObject* part = Locked.Get()) part->SetActive(what == Shown::Locked);
}

void CraftingUiSlot::SetCooldownVisual() {
    Show(Shown::Cooldown);
    // Each newly shown cooldown allows one skip request again.
    skipEnabled = true;
}

void CraftingUiSlot::OnSkipPressed() {
    if (!skipEnabled || !shownSlot) return;
    const int32_t cost = GetSkipCost();
    // Too little currency opens the shop and leaves the skip enabled, so the player can press
    // again after buying.
    if (Game::Wallet().GetAmount(PremiumCurrencyDescId) < cost) {
        ProductionPopups::Instance().OpenPremiumShop();
        return;
    }
    if (CooldownSkipClicked) CooldownSkipClicked(cost);
    // Blocks further presses, so that one cooldown does not send several skip requests while the
    // answer is pending.
    skipEnabled = false;
}

// Checks run from cheap to costly: a free slot, a known ingredient, room for the result, and
// enough items in the stack. The returned value tells which check ended the attempt.
CraftingUiSlot::DragResult CraftingUiSlot::OnDraggedItemEntered() {
    DragAndDropHandler* drag = DragAndDropHandler::Current();
    CraftingBuildingView* building = view.Get();
    if (drag == nullptr || !drag->IsDraggingObject || drag->Draggable == nullptr || building == nullptr ||
        Slot() == nullptr || GetRemainingTime() > 0)
        // Any remaining time refuses, also a cooldown predicted this very millisecond.
        return DragResult::Ignored;
    const int32_t itemId = drag->Draggable->GetDescId();
    const std::optional<CraftingIngredient> ingredient = building->GetIngredientFromDescId(itemId);
    if (!ingredient) {
        const auto* named = dynamic_cast<const ObjDesc*>(drag->Draggable);
        engine::Debug::LogError("Dragged item is not valid ingredient for this crafting building: " +
                                (named != nullptr ? named->name : std::to_string(itemId)));
        return DragResult::NotIngredient;
    }
    const CraftingBuildingDesc* desc = building->CraftingDesc();
    if (!HasRoomForItem(ingredient->amountRequired, desc->resultingItem.descId, desc->resultingItem.amount)) {
        ProductionPopups::Instance().StorageFull({});
        return DragResult::StorageFull;
    }
    const int32_t index = slotIndex;
    // The substitution popup may answer much later, so the widget, its building and its slot are
    // all looked up again when the lambda runs.
    engine::Handle<CraftingUiSlot> self(this);
    auto predictAndRequest = [self, index, itemId](bool substitute) {
        CraftingUiSlot* slotUi = self.Get();
        CraftingBuildingView* target = slotUi != nullptr ? slotUi->view.Get() : nullptr;
        CraftingSlotData* slot = slotUi != nullptr ? slotUi->Slot() : nullptr;
        if (target == nullptr || slot == nullptr) return;
        // Both paths predict: a cooldown shown without it would flip back to free until
        // the server's answer.
        slot->CooldownStartTime = ServerTime::GetCurrentServerTime();
        target->PredictSlot(index, *slot);
        target->RequestInstantCrafting(itemId, index, substitute);
        if (!substitute) target->PlayProductionStartSound();
        slotUi->SetCooldownVisual();
    };
    // With 5 needed and 3 in the stack, the popup offers the missing 2. The drag ends without
    // reducing the stack, and nothing is predicted unless the popup runs the callback.
    if (drag->StackSize < ingredient->amountRequired) {
        const Price missing = Price::CreatePrice(itemId, ingredient->amountRequired - drag->StackSize);
        ProductionPopups::Instance().Substitution(missing, [predictAndRequest] { predictAndRequest(true); },
                                                  parentWindow);
        drag->StopObjDragging();
        return DragResult::Substitution;
    }
    // The rest stays in the player's hand: a stack of 10 with 3 needed leaves 7, enough to fill
    // further slots in the same drag.
    drag->StackSize -= ingredient->amountRequired;
    predictAndRequest(false);
    return DragResult::Crafted;
}

// The visible part changes only when the cooling state does, while updatedOnce forces it on the
// first frame, when there is no earlier state to compare. A slot on sale has no index and is left
// alone.
void CraftingUiSlot::Update() {
    if (!shownSlot) return;
    const bool cooling = IsInCooldown();
    const bool changed = cooling != wasInCooldownLastFrame || !updatedOnce;
    updatedOnce = true;
    wasInCooldownLastFrame = cooling;
    if (!cooling) {
        if (changed) Show(Shown::Reward);
        return;
    }
    if (changed) Show(Shown::Cooldown);
    const int64_t remaining = GetRemainingTime();
    // Texts are rebuilt once per whole second: 5900 ms and 5100 ms both give 5, so the second is
    // skipped. The skip price falls with the time left and is therefore refreshed along with it.
    if (remaining / 1000 == lastCooldownValue) return;
    timeLabel = TimeFormatter::FormatTimeString(remaining, true);
    if (CooldownTime) CooldownTime->SetText(timeLabel);
    priceLabel = std::to_string(GetSkipCost());
    if (ButtonBuy* skip = SkipCooldownUi.Get()) skip->SetValue(priceLabel);
    lastCooldownValue = remaining / 1000;
}

}  // namespace tolvan
