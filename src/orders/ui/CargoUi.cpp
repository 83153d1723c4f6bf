/*
 * Drives one boat row from the last server module handed to it. SetupCargo stores the module and
 * either applies it through UpdateCargo at once or leaves UpdateCargo waiting on canUpdateCargo,
 * the gate that departures and restarts close. UpdateCargo chooses between countdown, loading and
 * rewards from the return time and the first crate's state, and UpdateEntries passes the crates
 * on, rebuilding them when their number changes. Setup shows a lock instead, for a boat that has
 * no module. Purchases, skips and started animations go out as requests that leave the stored
 * module untouched.
 */
#include "orders/ui/CargoUi.h"

#include <string>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/Loca.h"
#include "core/util/ExtensionMethods.h"
#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "orders/Cargoboards.h"
#include "orders/records/CargoDesc.h"
#include "orders/ui/CargoEntryUi.h"
#include "orders/ui/CargoTimeTooltip.h"
#include "orders/ui/CrateTooltip.h"
#include "protocol/CargoBuyRequestModule.h"
#include "protocol/CargoSetAnimationStartedRequestModule.h"
#include "protocol/CargoSkipTimerRequestModule.h"
#include "quests/DescProgression.h"
#include "services/notifications/TolvanNotificationsManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/widgets/ButtonIconTextUi.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SkipTimersDesc.h"

namespace tolvan {

using CargoState = protocol::CargoEntryModule::CargoState;

namespace {
constexpr int32_t SoftCurrency = 50001;
constexpr int32_t HardCurrency = 50002;
}  // namespace

void CargoUi::RegisterType() {
    static const bool registered = [] {
        CargoEntryUi::RegisterType();
        ButtonIconTextUi::RegisterType();
        engine::TypeRegistry::Register<CargoUi>("Tolvan.CargoUi")
            .Base<engine::Component>()
            .Field("animator", &CargoUi::animator)
            .Field("mainBoat", &CargoUi::mainBoat)
            .Field("mainBoatButton", &CargoUi::mainBoatButton)
            .FieldWith("cargoEntryPrefab",
                       [](CargoUi& target, const nlohmann::json& json, engine::ReadContext& context) {
                           // The crate prefab is a template and not a handle to a live object, so
                           // it has its own reader.
                           TemplateAsset::ReadField(target.cargoEntryPrefab, json, context);
                       })
            .Field("cargosParent", &CargoUi::cargosParent)
            .Field("levelLockState", &CargoUi::levelLockState)
            .Field("levelLockText", &CargoUi::levelLockText)
            .Field("purchaseLockState", &CargoUi::purchaseLockState)
            .Field("purchaseButton", &CargoUi::purchaseButton)
            .Field("timerState", &CargoUi::timerState)
            .Field("remainingTimeText", &CargoUi::remainingTimeText)
            .Field("skipButton", &CargoUi::skipButton);
        return true;
    }();
    (void)registered;
}

void CargoUi::Awake() {
    // The gate starts open, so the first SetupCargo applies its module without waiting.
    canUpdateCargo.Set();
    // The callbacks hold a handle and test it on each call, because the row may be destroyed
    // before they run.
    const engine::Handle<CargoUi> self(this);
    if (TolvanButton* boat = mainBoatButton.Get()) {
        boat->AddListener([self] {
            CargoUi* row = self.Get();
            if (row == nullptr) return;
            if (CrateTooltip* crate = row->tooltip.Get()) crate->Close();
            CargoTimeTooltip* time = row->cargoTimeTooltip.Get();
            if (time != nullptr && row->mainBoat)
                time->Setup(row->mainBoat->transform()->position(), row->cargoReturnDuration);
        });
    }
    // This listener starts with the row, while cargoJustFilled listens to the same event only from
    // the first SetupCargo on.
    friendCompletedCycle = EventSubscription::Listen<TolvanEvent::OnCargoFilled>(
        Game::EventBus(), [self](const protocol::CargoModule& filled) {
            if (CargoUi* row = self.Get()) row->HandleFriendCompletedCycle(filled);
        });
}

void CargoUi::OnDestroy() {
    friendCompletedCycle.Reset();
    cargoJustFilled.Reset();
    // The handler holds a plain pointer to this row, so it must leave the flag before the row is
    // gone. The delegate built here matches the one added in SetupCargo.
    canUpdateCargo.RemoveHandler(Delegate<>(this, &CargoUi::UpdateCargo));
}

// Shows the row as locked. With an unlock level of 20, a player at level 19 sees the level lock
// and one at level 20 the purchase lock; on a friend's board neither appears.
void CargoUi::Setup(const CargoDesc& cargoDesc, int32_t index) {
    isMine = Game::Cargoboards().Data.IsMyCargoboard();
    if (skipButton) skipButton->gameObject()->SetActive(isMine);
    if (purchaseButton) purchaseButton->gameObject()->SetActive(isMine);
    if (timerState) timerState->SetActive(false);
    SetCrateRowShown(false);
    // SetupCargo reads this flag to take the locks down once the boat has a module, and friend
    // events are ignored while it is set.
    isLocked = true;
    const bool belowLevel = Game::PlayerExp().Level() < cargoDesc.unlockLevel;
    if (levelLockState) levelLockState->SetActive(isMine && belowLevel);
    if (purchaseLockState) purchaseLockState->SetActive(isMine && !belowLevel);
    if (!isMine) return;
    if (belowLevel) {
        if (TolvanText* text = levelLockText.Get())
            text->SetText(LocalizableString("cargoboard.popup.message.level", "requiredlevel", cargoDesc.unlockLevel, false)
                              .ToString());
        return;
    }
    ButtonIconTextUi* buy = purchaseButton.Get();
    if (buy == nullptr) return;
    const Price unlockPrice = cargoDesc.unlockPrice;
    const int32_t coins = unlockPrice.GetAmount(SoftCurrency);
    const engine::Handle<CargoUi> self(this);
    // A price with soft currency shows its amount beside the icon; without any, the button carries
    // the unlock text and hides the icon.
    buy->Set(coins > 0 ? std::to_string(coins) : Loca::GetExternal("cargoboard.button.unlock"), {},
             Delegate<>::WithKey(Delegate<>::NewKey(), [self, unlockPrice, index] {
                 if (CargoUi* row = self.Get()) row->PurchaseCargo(unlockPrice, index);
             }));
    if (buy->icon) buy->icon->gameObject()->SetActive(coins > 0);
}

// Sends the request directly when the wallet covers the price. Otherwise the popup gets the same
// request as its callback, so both ways end in one message.
void CargoUi::PurchaseCargo(const Price& unlockPrice, int32_t index) {
    if (Game::CanAfford(unlockPrice)) {
        ModuleSender::SendToServer(protocol::CargoBuyRequestModule(index));
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ConfirmPurchaseSubstitutionPopup::Offer(
        *ui, unlockPrice, "popup.confirmpurchasesubstitution.crafting.header",
        "popup.confirmpurchasesubstitution.crafting.message", "popup.confirmpurchasesubstitution.crafting.cancel",
        [index] { ModuleSender::SendToServer(protocol::CargoBuyRequestModule(index)); });
}

void CargoUi::SetupCargo(const protocol::CargoModule& cargo, const engine::Handle<CrateTooltip>& crateTooltip,
                         const engine::Handle<CargoTimeTooltip>& timeTooltip, int64_t returnDuration,
                         int32_t cargoTutorialDescId) {
    isMine = Game::Cargoboards().Data.IsMyCargoboard();
    if (isLocked) {
        if (levelLockState) levelLockState->SetActive(false);
        if (purchaseLockState) purchaseLockState->SetActive(false);
        isLocked = false;
    }
    // cargoReturnTime changes in UpdateCargo and not here, so this is the return time of the last
    // module applied, not of the last one received.
    const int64_t previousReturnTime = cargoReturnTime;
    cargoModule = cargo;
    tooltip = crateTooltip;
    cargoTimeTooltip = timeTooltip;
    cargoReturnDuration = returnDuration;
    // SetupCargo runs again on every board update, so the flag keeps the subscription to one.
    if (!isSubscribed) {
        isSubscribed = true;
        const engine::Handle<CargoUi> self(this);
        cargoJustFilled = EventSubscription::Listen<TolvanEvent::OnCargoFilled>(
            Game::EventBus(), [self](const protocol::CargoModule& filled) {
                if (CargoUi* row = self.Get()) row->HandleCargoJustFilled(filled);
            });
    }
    // The walkthrough sends its boat off once more, so the player sees a departure and a restart.
    if (cargoTutorialDescId != -1 && Game::DescProgression().GetValue(cargoTutorialDescId) == 3 && !cargo.slots.empty() &&
        cargo.slots.front().state == CargoState::EMPTY) {
        // The restart closes the gate, so the module set up next has to wait for it.
        PlayRestart();
        // The -1 keeps the nested call out of this tutorial branch, which would otherwise match
        // again because the progress value is reset afterwards.
        SetupCargo(cargo, crateTooltip, timeTooltip, returnDuration, -1);
        Game::DescProgression().SetDesc(cargoTutorialDescId, 0);
        return;
    }
    const Delegate<> update(this, &CargoUi::UpdateCargo);
    // Two cases apply the module at once: the row was still counting down, as when a skip ends the
    // wait early, or the gate is open. Otherwise the module stays stored until the gate opens.
    if (previousReturnTime >= ServerTime::GetCurrentServerTime() || canUpdateCargo.IsTrue()) {
        UpdateCargo();
        return;
    }
    // Removing before adding leaves one waiting handler however many modules arrive meanwhile. It
    // reads cargoModule when it runs, so the newest module wins.
    canUpdateCargo.RemoveHandler(update);
    canUpdateCargo.AddHandler(update);
}

// Shows the crates as collected, then sends the boat off and back in. The gate closes last, so
// later modules wait for it to open again.
void CargoUi::PlayRestart() {
    UpdateState(CargoState::REWARD_COLLECTED);
    SetTrigger("Leave");
    SetTrigger("Restart");
    // Only the field changes here; the boat keeps its old facing until the next FlipCargo.
    isDirectionRight = true;
    // Makes the next CreateEntries trigger the arrival again after it has reassigned the animator
    // controller.
    recallArriveAnim = true;
    canUpdateCargo.Unset();
}

// Applies the stored module whatever the gate says; holding back is the business of SetupCargo.
// The countdown's end and CreateEntries also call this directly.
void CargoUi::UpdateCargo() {
    if (!cargoModule) return;
    const protocol::CargoModule& cargo = *cargoModule;
    descId = cargo.descId;
    cargoReturnTime = cargo.returnTime;
    // A return time equal to the current time still counts as travelling, which matches the strict
    // comparison in UpdateTimeAndSkipCost.
    inCooldown = cargoReturnTime >= ServerTime::GetCurrentServerTime();
    if (timerState) timerState->SetActive(inCooldown);
    if (inCooldown) {
        if (ButtonIconTextUi* skip = skipButton.Get(); skip != nullptr && skip->button) {
            const engine::Handle<CargoUi> self(this);
            const int32_t index = cargo.cargoIndex;
            // UpdateCargo can run several times in one countdown. Without clearing the button
            // first, one tap would send several skip requests.
            skip->button->RemoveAllListeners();
            skip->button->AddListener([self, index] {
                if (CargoUi* row = self.Get()) row->SkipWaiting(index);
            });
        }
        if (isJustFilled && !cargo.animationStarted) {
            // A boat filled while the row was listening sails off with closed crates. The closed
            // gate and the cleared flag keep this departure from starting twice.
            SetTrigger("Leave");
            UpdateState(CargoState::FILLED);
            canUpdateCargo.Unset();
            isJustFilled = false;
        } else if (canUpdateCargo.IsTrue()) {
            // With the gate open no departure is playing, so the boat is already away and its
            // crates are hidden. With the gate closed they stay visible while it leaves.
            SetCrateRowShown(false);
        }
        return;
    }
    // The boat is at home for loading. If its arrival was already reported it is simply shown;
    // otherwise the arrival is reported and played.
    if (HasCrates()) {
        if (cargo.animationStarted) {
            isDirectionRight = true;
            FlipCargo();
            SetCrateRowShown(true);
        } else {
            SetAnimationStarted();
            // Facing left means the row last showed rewards, so the old boat has to leave before
            // the new crates appear.
            if (!isDirectionRight) {
                // The boat came back before: it sails off empty and returns with new crates.
                PlayRestart();
                // The return time has passed and PlayRestart closed the gate, so this call queues
                // UpdateCargo and does not recurse into it. On the next run isDirectionRight is
                // true and this branch is skipped.
                SetupCargo(cargo, tooltip, cargoTimeTooltip, cargoReturnDuration, -1);
                return;
            }
            isDirectionRight = true;
            FlipCargo();
            Arrive();
        }
        UpdateEntries();
        return;
    }
    // From here on the first crate is neither empty nor filled, so the boat is back with rewards
    // and faces left.
    isDirectionRight = false;
    FlipCargo();
    if (cargo.animationStarted) {
        UpdateEntries();
        // The player is looking at the returned boat, so its notification is no longer needed.
        CancelReturnNotification();
        return;
    }
    SetCrateRowShown(true);
    Arrive();
    UpdateEntries();
    SetAnimationStarted();
}

// The first crate stands for the whole boat. A missing module or a boat without slots also counts
// as having crates, so front() is never called on an empty list.
bool CargoUi::HasCrates() const {
    if (!cargoModule || cargoModule->slots.empty()) return true;
    const CargoState first = cargoModule->slots.front().state;
    return first == CargoState::EMPTY || first == CargoState::FILLED;
}

void CargoUi::SetAnimationStarted() {
    // A visitor watches the animation without reporting it for the owner.
    if (!isMine || !cargoModule) return;
    ModuleSender::SendToServer(protocol::CargoSetAnimationStartedRequestModule(cargoModule->cargoIndex));
}

void CargoUi::FlipCargo() {
    const float side = isDirectionRight ? 1.0f : -1.0f;
    if (engine::Transform* row = cargosParent.Get()) {
        if (engine::Transform* parent = row->parent()) {
            engine::Vector3 scale = parent->localScale();
            scale.x = side * std::abs(scale.x);
            parent->SetLocalScale(scale);
        }
    }
    if (engine::Image* boat = mainBoat.Get()) {
        engine::Transform* picture = boat->transform();
        engine::Vector3 scale = picture->localScale();
        scale.x = side * std::abs(scale.x);
        picture->SetLocalScale(scale);
        picture->SetLocalEulerAngles({0.0f, isDirectionRight ? 0.0f : 180.0f, 0.0f});
    }
    for (const auto& entry : CargoUiEntries)
        if (CargoEntryUi* crate = entry.Get()) crate->FlipBoat(isDirectionRight);
}

// Hides the crates, triggers the arrival after two frames and shows them after three. When
// CreateEntries runs in the same frame, its controller reassignment comes after one frame and so
// precedes the trigger.
void CargoUi::Arrive() {
    SetCrateRowShown(false);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<CargoUi> self(this);
    ui->AddFrameDelayedAction(
        [self] {
            if (CargoUi* row = self.Get()) row->SetTrigger("Arrive");
        },
        2, true);
    ui->AddFrameDelayedAction(
        [self] {
            if (CargoUi* row = self.Get()) row->SetCrateRowShown(true);
        },
        3, true);
}

void CargoUi::UpdateEntries() {
    if (!cargoModule) return;
    // Works on a copy, because CreateEntries calls UpdateCargo, which may lead to cargoModule
    // being assigned again.
    const std::vector<protocol::CargoEntryModule> crates(cargoModule->slots.begin(), cargoModule->slots.end());
    bool canAskForHelp = true;
    // One crate already open for help blocks asking for the others: if the second of three has
    // allowHelp, all three receive false.
    for (const protocol::CargoEntryModule& crate : crates)
        if (crate.allowHelp) canAskForHelp = false;
    // resetEntries forces a rebuild even when the number of crates is unchanged. It is cleared
    // first, since CreateEntries comes back here through UpdateCargo.
    if (crates.size() != CargoUiEntries.size() || resetEntries) {
        resetEntries = false;
        CreateEntries(cargoModule->cargoIndex, static_cast<int32_t>(crates.size()));
    }
    for (std::size_t i = 0; i < CargoUiEntries.size() && i < crates.size(); ++i)
        if (CargoEntryUi* crate = CargoUiEntries[i].Get()) crate->UpdateEntry(crates[i], tooltip, cargoTimeTooltip, canAskForHelp);
}

void CargoUi::CreateEntries(int32_t cargoIndex, int32_t amount) {
    SetCrateRowShown(true);
    engine::Transform* row = cargosParent.Get();
    if (row == nullptr) return;
    engine::Transform* boat = mainBoat ? mainBoat->transform() : nullptr;
    // Walks backwards so that removing a child cannot shift those still to be visited. The boat
    // picture may sit in the same row and is spared.
    for (int i = row->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = row->GetChild(i);
        if (child != boat) engine::Object::Destroy(child->gameObject());
    }
    CargoUiEntries.clear();
    for (int32_t i = 0; i < amount; ++i) {
        // The indices are in place before the crate subscribes, so its tutorial name is right.
        BaseUi::OnPostAwake = [cargoIndex, i](BaseUi* element) {
            if (auto* crate = dynamic_cast<CargoEntryUi*>(element)) crate->SetCargoIndexAndEntryIndex(cargoIndex, i);
        };
        engine::GameObject* made = cargoEntryPrefab.Instantiate(row);
        // The hook is static and shared by every BaseUi, so it is cleared before any other element
        // can be created under it.
        BaseUi::OnPostAwake = nullptr;
        CargoEntryUi* crate = made != nullptr ? made->GetComponent<CargoEntryUi>() : nullptr;
        if (crate == nullptr) {
            engine::Debug::LogError("CargoUi: the crate template makes no CargoEntryUi");
            continue;
        }
        crate->SetCargoIndexAndEntryIndex(cargoIndex, i);
        // Names count down while indices count up: of three crates, index 0 is named 2 and index 2
        // is named 0.
        made->SetName(fmt::format("CargoEntryUi ({0})", amount - 1 - i));
        made->transform()->SetAsLastSibling();
        CargoUiEntries.emplace_back(crate);
    }
    // The new crates were appended one by one, so the boat is moved behind them again in sibling
    // order.
    if (boat != nullptr) boat->SetAsLastSibling();
    if (UiManager* ui = Game::UI().Get()) {
        const engine::Handle<CargoUi> self(this);
        ui->AddFrameDelayedAction(
            [self] {
                CargoUi* target = self.Get();
                if (target == nullptr) return;
                if (engine::Animator* controller = target->animator.Get())
                    controller->SetRuntimeAnimatorController(controller->runtimeAnimatorController());
                // The arrival asked for by PlayRestart is triggered after the controller is
                // reassigned, and just once.
                if (target->recallArriveAnim) {
                    target->SetTrigger("Arrive");
                    target->recallArriveAnim = false;
                }
            },
            1, true);
    }
    FlipCargo();
    // Applies the module to the new crates. With the row complete the sizes match, so
    // UpdateEntries does not build again.
    UpdateCargo();
}

// Forces one look on all crates without touching cargoModule; the next UpdateEntries restores the
// server's states.
void CargoUi::UpdateState(CargoState forcedState) {
    for (const auto& entry : CargoUiEntries)
        if (CargoEntryUi* crate = entry.Get()) crate->UpdateState(forcedState);
}

void CargoUi::Update() {
    if (inCooldown) UpdateTimeAndSkipCost();
}

void CargoUi::UpdateTimeAndSkipCost() {
    const int64_t now = ServerTime::GetCurrentServerTime();
    if (cargoReturnTime < now) {
        // The countdown has ended, so UpdateCargo clears inCooldown and moves on to the arrival.
        UpdateCargo();
        return;
    }
    const int64_t left = cargoReturnTime - now;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto table = frontEnd != nullptr ? frontEnd->DesignDB().SkipTimersCargoboardDesc() : nullptr;
    skipCost = table != nullptr ? table->GetSkipCostFromMilliseconds(left) : 0;
    // The cost is computed every frame but the texts change once per second: times of 12345 and
    // 12990 ms both give 12, and 13001 gives 13.
    const int64_t second = now / 1000;
    if (second == lastSecondUpdate) return;
    lastSecondUpdate = second;
    if (ButtonIconTextUi* skip = skipButton.Get(); skip != nullptr && skip->text) skip->text->SetText(std::to_string(skipCost));
    if (TolvanText* text = remainingTimeText.Get())
        text->SetText(LocalizableString("cargoboard.popup.message.timeleft", "timeleft",
                                        TimeFormatter::FormatTimeString(left, false), false)
                          .ToString());
}

void CargoUi::SkipWaiting(int32_t cargoIndex) {
    if (!isMine) return;
    // A balance equal to the cost is enough. The cost is the one from the latest frame of the
    // countdown.
    if (Game::Wallet().GetAmount(HardCurrency) < skipCost) {
        ShopUi::OpenTab(HardCurrency);
        return;
    }
    ModuleSender::SendToServer(protocol::CargoSkipTimerRequestModule(cargoIndex));
    CancelReturnNotification();
}

void CargoUi::CancelReturnNotification() const {
    if (TolvanNotificationsManager* notifications = Game::NativeNotifications().Get())
        notifications->CancelNotification(descId);
}

void CargoUi::HandleCargoJustFilled(const protocol::CargoModule& data) {
    // The event reaches every row, so the index picks out the boat concerned. UpdateCargo uses the
    // flag when it next finds the boat travelling.
    if (cargoModule && data.cargoIndex == cargoModule->cargoIndex) isJustFilled = true;
}

void CargoUi::HandleFriendCompletedCycle(const protocol::CargoModule& filledCargo) {
    if (Game::Cargoboards().Data.IsMyCargoboard() || isLocked) return;
    // Applies to a friend's boat that fills up while its row is not visible: the crates are
    // rebuilt at the next UpdateEntries.
    if (filledCargo.descId == descId && !gameObject()->activeInHierarchy()) {
        engine::Debug::LogError("Forcing reset");
        resetEntries = true;
    }
}

void CargoUi::ResetCargo() {
    // Opens the gate for a waiting module and then turns the row to the current direction.
    canUpdateCargo.Set();
    FlipCargo();
}

void CargoUi::OnClose() { canUpdateCargo.Set(); }

void CargoUi::SetCrateRowShown(bool shown) {
    if (engine::Transform* row = cargosParent.Get()) row->gameObject()->SetActive(shown);
}

void CargoUi::SetTrigger(const char* trigger) {
    if (engine::Animator* controller = animator.Get()) controller->SetTrigger(trigger);
}

}  // namespace tolvan
