/*
 * Drives one queue entry from the slot data and server time it is given. SetupEntry picks the
 * state, registers the matching tutorial target and lets ShowState switch the parts;
 * SetupUnlockEntry does the same for a slot on sale. While a production runs, Update refreshes
 * time, price and progress, and at zero asks the owner through a callback to set the entry up
 * again. Button presses likewise end in callbacks or popups, so the entry never changes the
 * production itself. Tutorial targets must be unregistered before SetupEntry is called again,
 * because their names are built from the slot index.
 */
#include "production/ui/ProductionQueueUi.h"

#include <utility>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "economy/Wallet.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "production/Production.h"
#include "production/Storage.h"
#include "production/ui/ProductionPopups.h"
#include "production/ui/ProductionUi.h"
#include "production/ui/StorageFullBubbleUi.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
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
            .Field("animator", &ProductionQueueUi::animator)
            .Field("ingredientIcon", &ProductionQueueUi::ingredientIcon)
            .Field("ingredientAnimator", &ProductionQueueUi::ingredientAnimator)
            .Field("ingredientAnimationDurationSecs", &ProductionQueueUi::ingredientAnimationDurationSecs);
        return true;
    }();
    (void)registered;
}

// Hooks up the buttons that exist; each handler checks its own conditions when pressed.
void ProductionQueueUi::Awake() {
    BaseUi::Awake();
    if (TolvanButton* button = skipButton.Get()) button->AddListener([this] { OnSkipPressed(); });
    if (TolvanButton* button = productionReadyButton.Get()) button->AddListener([this] { OnReadyPressed(); });
    if (TolvanButton* button = unlockButton.Get()) button->AddListener([this] { OnUnlockPressed(); });
}

void ProductionQueueUi::OnDisableUi() {
    BaseUi::OnDisableUi();
    UnregisterAllUiElements();
}

void ProductionQueueUi::SetProductionUi(ProductionUi* window) { productionUi = engine::Handle<ProductionUi>(window); }

ProductionUi* ProductionQueueUi::OwningWindow() const { return productionUi.Get(); }

// Calls SetActive only on a change, so repeated set-ups don't switch a part that is already right.
void ProductionQueueUi::SetShown(engine::GameObject* part, bool shown) {
    if (part != nullptr && part->activeSelf() != shown) part->SetActive(shown);
}

// The amount appears only above one: a recipe yielding 3 shows its text, one yielding 1 shows the
// icon alone. Without a recipe the icon keeps its last sprite.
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

// Derives each part's visibility from `state` and `isActive`, so both must be set before the call.
// Running, for example, shows the active box, background, product, time, bar and skip button.
// Waiting shows the normal box with background and product but no time. Both ready states show the
// ready part instead.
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
        // Only the first entry of the price is shown, though the whole price goes to the unlock
        // callback.
        if (locked && !unlockSlotPrice.entries.empty()) price->SetIconAndText(unlockSlotPrice.entries.front(), false);
    }
    // A locked entry has no slot data, so the recipe is null here and the code below must cope
    // with that.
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
    // An empty slot jumps straight to the normal state, while a filled one moves on through the
    // trigger and flags below.
    if (empty) machine->Play(NormalStateName);
    if (!empty && !locked) {
        machine->SetTrigger(queued ? "JustQueued" : "Queued");
        machine->SetBool("IsReady", ready);
        machine->SetBool("Producing", isActive);
    }
    // SetupUnlockEntry clears justUnlocked before calling this, so the trigger fires only for a
    // slot set up through SetupEntry.
    if (justUnlocked) machine->SetTrigger("SlotUnlocked");
}

// The owner must call UnregisterAllUiElements first: the old targets are found under the old
// slotIndex, and a flag still set makes RegisterUiElement refuse the new one. The states are tried
// in order: empty, finished with a full storage, finished, then running or waiting. Each branch
// sets its state before ShowState reads it.
void ProductionQueueUi::SetupEntry(int index, const protocol::ProductionSlotModule& slot, bool unlocked,
                                   std::function<void(int32_t)> onSkip, std::function<void()> onRefresh,
                                   std::function<void()> onCollect) {
    // Kept only for the error message about a double registration.
    prevSlotIndex = slotIndex;
    slotIndex = index;
    productionSlotData = slot;
    onSkipAction = std::move(onSkip);
    onRefreshRequiredAction = std::move(onRefresh);
    onCollectReadyProduceAction = std::move(onCollect);
    justUnlocked = unlocked;
    // Cleared up front, so the empty branch, which returns early, can't show the time and skip
    // button of the previous production.
    isActive = false;
    timeLabel.clear();
    if (IsEmpty()) {
        state = State::Empty;
        RegisterUiElement(isSlotUiElementRegistered, SlotPrefix, SlotTarget());
        // Remembered for the next set-up, which uses it to recognise a freshly filled slot.
        wasEmptySlotBefore = true;
        DestroyStorageFullBubble();
        EndIngredientAnimation();
        ShowState(false);
        return;
    }
    // True only for the first filled set-up after an empty one: empty, then a recipe gives true,
    // and a refresh of that same recipe gives false. An entry whose very first set-up is already
    // filled also gets false, so opening the window on a running production drops no ingredients.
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
        // No room for even one unit of the result means it can't be collected. That branch returns
        // before registering a ready target, so the tutorial finds none while the storage is full.
        if (Game::Items().GetMaxPickupAmount(result) <= 0) {
            state = State::ReadyStorageFull;
            ShowStorageFullBubble();
            ShowState(queued);
            return;
        }
        state = State::Ready;
        RegisterUiElement(isReadyUiElementRegistered, ReadyPrefix, ReadyTarget());
        DestroyStorageFullBubble();
        ShowState(queued);
        return;
    }
    // With a start of 10,000, a server time of 9,500 passes the test above (9,000 < 9,500) and
    // runs, while 8,500 fails it and waits.
    state = isActive ? State::Running : State::Waiting;
    RegisterUiElement(isSkipUiElementRegistered, SkipPrefix, SkipTarget());
    DestroyStorageFullBubble();
    ShowState(queued);
    if (queued) {
        // One frame later: the entry's animator has taken the queued state by then.
        if (UiManager* ui = Game::UI().Get()) {
            // The entry may be gone when the delayed action runs, so it captures a checked handle
            // instead of `this`.
            const engine::Handle<ProductionQueueUi> self(this);
            ui->AddFrameDelayedAction(
                [self] {
                    if (ProductionQueueUi* entry = self.Get()) entry->PlayIngredientAnimation();
                },
                1, true);
        }
    }
    // Fills the label, price and bar now instead of leaving them to the next Update. A waiting
    // entry keeps the empty label set above.
    if (isActive) UpdateTimeAndSkipPrice();
}

// Asks the clock rather than `state`, so it can turn true shortly before Update has the entry set
// up again. The IsEmpty check comes first because it guards the access to the optional.
bool ProductionQueueUi::IsProductionReady() const {
    return !IsEmpty() && Production::Remaining(*productionSlotData, ServerTime::GetCurrentServerTime()) == 0;
}

// Falls back to the entry's own position when there is no product icon; the depth is dropped.
engine::Vector2 ProductionQueueUi::GetProductionIconPosition() const {
    const engine::Transform* at = productionIcon ? productionIcon->transform() : transform();
    return engine::Vector2(at->position().x, at->position().y);
}

// Puts the slot on sale. Dropping the slot data makes IsEmpty() true for a locked entry too, so
// code that must tell the two apart has to use CurrentState(). It also keeps Update idle, so the
// refresh callback isn't called while the entry is locked.
void ProductionQueueUi::SetupUnlockEntry(const Price& price, std::function<void(const Price&)> onUnlock,
                                         std::function<void()> onRefresh) {
    productionSlotData.reset();
    isActive = false;
    state = State::Locked;
    unlockSlotPrice = price;
    onUnlockSlotAction = std::move(onUnlock);
    onRefreshRequiredAction = std::move(onRefresh);
    timeLabel.clear();
    DestroyStorageFullBubble();
    justUnlocked = false;
    ShowState(false);
}

// Reads the clock once, so label, price and bar describe the same moment. Event recipes take their
// price from a table of their own; without a table the cost is 0.
void ProductionQueueUi::UpdateTimeAndSkipPrice() {
    if (!productionSlotData || !FrontEnd::IsInstantiated()) return;
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    const auto table = isEvent ? db.SkipTimersEventProductionDesc() : db.SkipTimersProductionDesc();
    const int64_t now = ServerTime::GetCurrentServerTime();
    const int64_t remaining = Production::Remaining(*productionSlotData, now);
    skipCost = table ? table->GetSkipCostFromMilliseconds(remaining) : 0;
    timeLabel = TimeFormatter::FormatTimeString(remaining, false);
    if (TolvanText* time = productionTimeText.Get()) time->SetText(timeLabel);
    // Sets the value without notifying, so the bar's change listeners don't take the countdown for
    // user input.
    if (engine::Slider* bar = productionTimeProgressBar.Get())
        bar->SetValueWithoutNotify(Production::Progress(*productionSlotData, now));
    if (TolvanButton* button = skipButton.Get(); button != nullptr && button->TextComponent)
        button->TextComponent->SetText(std::to_string(skipCost));
}

// Compares the wallet with the cost last computed and passes that same cost on: at a cost of 5, a
// player with 5 skips and one with 4 is sent to the shop.
void ProductionQueueUi::OnSkipPressed() {
    if (Game::Wallet().GetAmount(PremiumCurrencyDescId) >= skipCost) {
        if (onSkipAction) onSkipAction(skipCost);
        return;
    }
    ProductionPopups::Instance().OpenPremiumShop();
}

void ProductionQueueUi::OnReadyPressed() {
    if (state == State::ReadyStorageFull) {
        // The empty callback means the notice's button has no action of its own to run from here.
        ProductionPopups::Instance().StorageFull({});
        return;
    }
    if (state == State::Ready && onCollectReadyProduceAction) onCollectReadyProduceAction();
}

void ProductionQueueUi::OnUnlockPressed() {
    // The state check ignores presses that arrive after the slot has been set up as an ordinary
    // one.
    if (state == State::Locked && onUnlockSlotAction) onUnlockSlotAction(unlockSlotPrice);
}

// Works only for a running entry. A waiting one isn't polled and becomes running only through
// another SetupEntry.
void ProductionQueueUi::Update() {
    if (!isActive || !productionSlotData) return;
    UpdateTimeAndSkipPrice();
    if (Production::Remaining(*productionSlotData, ServerTime::GetCurrentServerTime()) == 0 && onRefreshRequiredAction) {
        // Cleared before the callback for two reasons: the refresh is requested just once, and a
        // SetupEntry called from within it can set isActive again without this line undoing that.
        isActive = false;
        onRefreshRequiredAction();
    }
}

// Looks for an animator on the entry's own object when none is assigned. The flag is kept either
// way, so IsHovered() works without one.
void ProductionQueueUi::SetHovering(bool hovered) {
    hovering = hovered;
    engine::Animator* machine = animator ? animator.Get() : GetComponent<engine::Animator>();
    if (machine != nullptr) machine->SetBool("Hovering", hovered);
}

}  // namespace tolvan

namespace tolvan {

// This and the two targets below fall back to the entry's own object when their part is missing.
// They are evaluated again when unregistering, so the parts must not be swapped while a target is
// registered.
engine::GameObject* ProductionQueueUi::SlotTarget() const {
    return boxStatesNormal ? boxStatesNormal.Get() : const_cast<engine::GameObject*>(gameObject());
}

engine::GameObject* ProductionQueueUi::SkipTarget() const {
    return skipButton ? skipButton->gameObject() : const_cast<engine::GameObject*>(gameObject());
}

engine::GameObject* ProductionQueueUi::ReadyTarget() const {
    return productionReadyButton ? productionReadyButton->gameObject() : const_cast<engine::GameObject*>(gameObject());
}

// Joins prefix and index, so slot 2 becomes "ProductionMenu.Slot.2". A flag that is already set
// logs an error and leaves the earlier registration in place. Flag and tutorialTarget change only
// after the registry has the name, so a null object leaves both untouched.
void ProductionQueueUi::RegisterUiElement(bool& registerFlag, const char* uiElementPrefix, engine::GameObject* go) {
    const std::string identifier = uiElementPrefix + std::to_string(slotIndex);
    if (registerFlag) {
        engine::Debug::LogError(std::string("Tried to register productionmenu entry ui twice! Check your flow! Old: ") +
                                uiElementPrefix + std::to_string(prevSlotIndex) + " New: " + identifier);
        return;
    }
    if (go == nullptr) return;
    Game::TutorialManager().UiRegistry.RegisterIdentifier(identifier, *go);
    registerFlag = true;
    tutorialTarget = identifier;
}

// Rebuilds the name from the current slotIndex, so it has to run before SetupEntry changes that: a
// target registered under 2 would otherwise be looked up under 3. Without its flag it returns
// before touching tutorialTarget, which the three kinds of target share.
void ProductionQueueUi::UnregisterUiElement(bool& registerFlag, const char* uiElementPrefix, engine::GameObject* go) {
    if (!registerFlag) return;
    registerFlag = false;
    tutorialTarget.clear();
    if (go != nullptr)
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(uiElementPrefix + std::to_string(slotIndex), *go, true);
}

void ProductionQueueUi::UnregisterAllUiElements() {
    UnregisterUiElement(isSlotUiElementRegistered, SlotPrefix, SlotTarget());
    UnregisterUiElement(isSkipUiElementRegistered, SkipPrefix, SkipTarget());
    UnregisterUiElement(isReadyUiElementRegistered, ReadyPrefix, ReadyTarget());
}

StorageFullBubbleUi* ProductionQueueUi::StorageFullBubble() const { return storageFullBubbleUi.Get(); }

void ProductionQueueUi::ShowStorageFullBubble() {
    // Creates a bubble only if none is there, so repeated set-ups with a full storage keep a
    // single one.
    if (!storageFullBubbleUi) storageFullBubbleUi = engine::Handle<StorageFullBubbleUi>(StorageFullBubbleUi::CreateBubble(transform()));
}

void ProductionQueueUi::DestroyStorageFullBubble() {
    if (StorageFullBubbleUi* bubble = storageFullBubbleUi.Get()) engine::Object::Destroy(bubble->gameObject());
    // Resets the handle right away, so the next ShowStorageFullBubble creates a new bubble without
    // depending on when the old object is really gone.
    storageFullBubbleUi = {};
}

// Runs a frame after SetupEntry, so it checks the slot again; it may have been emptied or locked
// meanwhile. ShowIngredient then carries the sequence on by itself.
void ProductionQueueUi::PlayIngredientAnimation() {
    if (IsEmpty() || !ingredientIcon || !FrontEnd::IsInstantiated()) return;
    const auto recipe = FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(productionSlotData->recipeDescId);
    if (!recipe || recipe->ingredients.empty()) return;
    SetShown(ingredientIcon->gameObject(), true);
    if (engine::Animator* machine = ingredientAnimator.Get()) machine->SetBool("Dropping", true);
    ShowIngredient(0);
}

// Shows one ingredient and schedules the next. With three ingredients and 0.4 seconds each, they
// appear at 0, 0.4 and 0.8, and the call with index 3 at 1.2 ends the animation. The recipe is
// looked up on each step, so a slot emptied in between ends the sequence instead of reading old
// data.
void ProductionQueueUi::ShowIngredient(std::size_t index) {
    const auto recipe = !IsEmpty() && FrontEnd::IsInstantiated()
                            ? FrontEnd::Instance()->DesignDB().GetById<RecipeDesc>(productionSlotData->recipeDescId)
                            : nullptr;
    if (!recipe || index >= recipe->ingredients.size()) {
        EndIngredientAnimation();
        return;
    }
    if (engine::Image* icon = ingredientIcon.Get()) {
        const auto item = FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(recipe->ingredients[index].descId);
        // An unknown item clears the sprite, so the previous ingredient isn't shown in its place.
        icon->SetSprite(item ? item->Icon : nullptr);
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<ProductionQueueUi> self(this);
    ui->AddTimeDelayedAction(
        [self, next = index + 1] {
            if (ProductionQueueUi* entry = self.Get()) entry->ShowIngredient(next);
        },
        ingredientAnimationDurationSecs, true);
}

// Can be called repeatedly: SetupEntry calls it for an empty slot, and a step still pending then
// finds no recipe and calls it again.
void ProductionQueueUi::EndIngredientAnimation() {
    if (engine::Image* icon = ingredientIcon.Get()) SetShown(icon->gameObject(), false);
    if (engine::Animator* machine = ingredientAnimator.Get()) machine->SetBool("Dropping", false);
}

}  // namespace tolvan
