// The cooking window's actions: filling the drag menu, starting a combination (paying for
// missing ingredients with gems), skipping a cool-down, the running cool-down's display,
// the cooking animation and the finished dish's popup.

#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/anim/AnimHashes.h"
#include "economy/PlayerExp.h"
#include "economy/records/Price.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "minigames/ui/ComboMinigameUi.h"
#include "net/time/ServerTime.h"
#include "protocol/SkipAttemptsCooldownRequestModule.h"
#include "protocol/SkipComboCooldownRequestModule.h"
#include "protocol/TryComboRequestModule.h"
#include "quests/records/DescListDesc.h"
#include "economy/RewardData.h"
#include "ui/drag/DragMenuSlotTemplate.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/drag/DraggableItemSlotUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/visual/UiPrefabContainers.h"

namespace tolvan {

namespace {

// Null while the front end is not instantiated; callers handle it like a missing record.
template <typename T>
std::shared_ptr<T> Record(int32_t descId) {
    return FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<T>(descId) : nullptr;
}

// The reachable ingredients in the list's order, then the one that unlocks next.
std::vector<std::shared_ptr<const ItemDesc>> DragMenuItems(int32_t ingredientDescList) {
    std::vector<std::shared_ptr<const ItemDesc>> items;
    const auto list = Record<DescListDesc>(ingredientDescList);
    // A missing list is logged and gives an empty menu, while a single missing item is just
    // skipped.
    if (list == nullptr) {
        engine::Debug::LogError("ComboMinigameUi: no ingredient list " + std::to_string(ingredientDescList));
        return items;
    }
    const int32_t level = Game::PlayerExp().Level();
    std::shared_ptr<const ItemDesc> nextLocked;
    for (const int32_t id : list->descIds) {
        const auto item = Record<ItemDesc>(id);
        if (item == nullptr) continue;
        // At level 5, unlock levels 3, 9, 7, 7 give the item of level 3, followed by the first of
        // level 7. The strict comparison keeps the earlier item on a tie, and nothing is added
        // when no item is locked.
        if (item->unlockLevel <= level) items.push_back(item);
        else if (!nextLocked || item->unlockLevel < nextLocked->unlockLevel) nextLocked = item;
    }
    if (nextLocked) items.push_back(nextLocked);
    return items;
}

}  // namespace

void ComboMinigameUi::SetupDragMenu() {
    DragMenuUi* menu = DragMenuUi::GetInstance();
    // Stored even when null, because UpdateDragMenu works only through this handle.
    dragMenu = engine::Handle<DragMenuUi>(menu);
    if (menu == nullptr || !desc) return;
    const auto items = DragMenuItems(desc->ingredientDescList);
    menu->Setup(DragMenuSaveSlot, UiBuildingView.Get(), false);
    menu->ShowDraggables<DraggableItemSlotUi>(items, DragMenuSlotTemplate::Of(&UiPrefabsMisc::DragMenuItemUi));
    // Has to follow ShowDraggables, which makes the entries walked here. Each one stands for a
    // single unit of its ingredient; entries of another type or without a draggable are passed
    // over.
    for (const auto& entry : menu->GetUiList())
        if (auto* slot = dynamic_cast<DraggableItemSlotUi*>(entry.Get()); slot != nullptr && slot->GetDraggable())
            slot->SetCraftingData(DescAmount(slot->GetDraggable()->id, 1));
    menu->transform()->SetAsLastSibling();
}

// Acts only on a change, so RefreshUi can call it with every state. Showing fills the menu anew,
// which picks up a player level reached in the meantime. Until SetupDragMenu has stored a menu,
// both directions do nothing.
void ComboMinigameUi::UpdateDragMenu(bool show) {
    DragMenuUi* menu = dragMenu.Get();
    if (menu == nullptr) return;
    if (show && !menu->IsShown) SetupDragMenu();
    else if (!show && menu->IsShown) menu->Close();
}

// Sends the request straight away if storage covers the price. Otherwise the popup offers to
// replace what is missing, and the request goes out only from its callback.
void ComboMinigameUi::OnClickConfirmIngredients() {
    // Repeated ingredients are summed: two tomatoes in two slots need two in storage.
    Price price = Price::CreateEmpty();
    for (const int32_t ingredient : UsingIngredients()) price.Add(Price::CreatePrice(ingredient, 1));
    if (Game::CanAfford(price)) {
        SendTryComboRequest();
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The callback may run long after this method has returned, so it holds a handle and checks it
    // again.
    const engine::Handle<ComboMinigameUi> self(this);
    ConfirmPurchaseSubstitutionPopup::Offer(
        *ui, price, "popup.confirmpurchasesubstitution.combo.cooking.header",
        "popup.confirmpurchasesubstitution.combo.cooking.message", "popup.confirmpurchasesubstitution.combo.cooking.cancel",
        [self] {
            if (ComboMinigameUi* window = self.Get()) window->SendTryComboRequest();
        });
}

// Only sends. The slots, the locks and the animation change when the server's new state comes in
// through HandleComboMinigamesUpdate. The ingredients are read from the slots at this moment, not
// when the purchase popup was offered.
void ComboMinigameUi::SendTryComboRequest() {
    if (!desc) return;
    const std::vector<int32_t> ingredients = UsingIngredients();
    ModuleSender::SendToServer(
        protocol::TryComboRequestModule(desc->id, protocol::List<int32_t>(ingredients.begin(), ingredients.end())));
}

void ComboMinigameUi::SkipWaiting() {
    if (!isOnCooldown) {
        engine::Debug::LogWarning("ComboMinigame: Cant skip the cooldown, there is no cooldown");
        return;
    }
    // skipCost is the price last worked out by UpdateTimeAndSkipCost. If the player owns less, the
    // shop opens and no request is sent; owning exactly the price is enough.
    if (Game::GetOwnedAmount(PremiumCurrencyDescId) < skipCost) {
        ShopUi::OpenTab(PremiumCurrencyDescId);
        return;
    }
    // When both cool-downs run, cooking is skipped first. UpdateTimeAndSkipCost makes the same
    // choice for the price, so the two tests must stay alike or the player would see the price of
    // the other cool-down.
    const bool cooking = currentState && ServerTime::GetCurrentServerTime() < currentState->comboCooldownEnd;
    if (cooking) ModuleSender::SendToServer(protocol::SkipComboCooldownRequestModule(DescId));
    else ModuleSender::SendToServer(protocol::SkipAttemptsCooldownRequestModule(DescId));
}

void ComboMinigameUi::UpdateTimeAndSkipCost() {
    if (!currentState || !desc) return;
    const int64_t now = ServerTime::GetCurrentServerTime();
    // RefreshUi finds both cool-downs over, unlocks the slots and shows a waiting result.
    if (now >= currentState->comboCooldownEnd && now >= currentState->attemptsCooldownEnd) {
        RefreshUi();
        return;
    }
    // Times are in milliseconds. At 10000, with cooking ending at 25000 and attempts at 60000,
    // cooking is chosen and 15000 remain.
    const bool cooking = now < currentState->comboCooldownEnd;
    const int64_t end = cooking ? currentState->comboCooldownEnd : currentState->attemptsCooldownEnd;
    const int64_t remaining = end - now;
    const auto table = Record<SkipTimersDesc>(cooking ? desc->skipTimersComboDescId : desc->skipTimersAttemptsDescId);
    skipCost = table != nullptr ? table->GetSkipCostFromMilliseconds(remaining) : 0;
    // The price above is worked out on each call so that SkipWaiting compares with a fresh one,
    // but the texts change once a second: after a write at 12100, a call at 12900 returns here and
    // one at 13000 writes again.
    if (now / 1000 <= lastSecondUpdate) return;
    lastSecondUpdate = now / 1000;
    if (ButtonBuy* skip = skipComboCooldownButton.Get()) skip->SetValue(std::to_string(skipCost));
    if (StatusMessage* status = statusMessage.Get()) status->ShowCooldown(cooking, remaining);
}

// The IsOnCooldown flag is set on each refresh, but the start of the animation must happen once
// per cooking. wasComboCooldownState marks that it has happened, and a refresh without cooking
// clears it for the next time.
void ComboMinigameUi::SetupComboAnimator(bool isOnComboCooldown) {
    engine::Animator* cooking = comboAnimator.Get();
    if (cooking != nullptr && cooking->HasParameter(AnimHashes::IsOnCooldown))
        cooking->SetBool(AnimHashes::IsOnCooldown, isOnComboCooldown);
    if (!isOnComboCooldown) {
        wasComboCooldownState = false;
        return;
    }
    if (wasComboCooldownState) return;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Slot* slot = slots[index].Get();
        if (slot == nullptr) continue;
        // The animation may have fewer pictures than there are slots; a slot beyond them is still
        // confirmed.
        if (index < comboAnimationIngredients.size())
            if (engine::Image* image = comboAnimationIngredients[index].Get()) image->SetSprite(slot->GetSprite());
        slot->ConfirmIngredient();
    }
    // Fired after the loop so that the animation starts with the new ingredient pictures in place.
    if (cooking != nullptr && cooking->HasParameter(AnimHashes::Start)) cooking->SetTrigger(AnimHashes::Start);
    wasComboCooldownState = true;
}

// The popup is made on first use and kept in resultPopup for later results.
void ComboMinigameUi::ShowResultPopup(const ComboDesc& comboDesc, bool isNewDiscovery) {
    UiManager* ui = Game::UI().Get();
    if (!resultPopup && ui != nullptr && !resultPopupPrefab.empty())
        resultPopup = engine::Handle<ResultPopup>(ui->CreateChild<ResultPopup>(resultPopupPrefab));
    ResultPopup* popup = resultPopup.Get();
    if (popup == nullptr) {
        engine::Debug::LogError("ComboMinigameUi: the result popup could not be made");
        return;
    }
    // Looked up again by id because RewardData is given the shared pointer, while the caller
    // passed only a reference.
    const auto dish = Record<ComboDesc>(comboDesc.id);
    popup->Setup(RewardData(dish, 1));
    popup->SetupComboDesc(DescId, comboDesc, isNewDiscovery);
    // A popup already open has just received the new dish and needs no more; one that is closing
    // is opened again.
    if (popup->IsShown && !popup->IsClosing) return;
    popup->gameObject()->SetActive(true);
    popup->Open();
}

}  // namespace tolvan
