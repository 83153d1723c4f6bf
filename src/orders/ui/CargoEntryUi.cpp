/*
 * Runs one crate of a cargo boat. UpdateEntry takes the entry as the server describes it, redraws
 * the crate and keeps the entry in currentState, which later taps, pointer moves and storage
 * changes read. A tap on an empty crate opens the shared CrateTooltip, whose buttons send the fill
 * or help request, and moving the pointer over a ready reward collects it. Requests do not alter
 * the picture; that waits for the next UpdateEntry. The two indices name the crate to the server
 * and to the tutorial, so they have to be set before the crate subscribes.
 */
#include "orders/ui/CargoEntryUi.h"

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/Wallet.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "orders/Cargoboards.h"
#include "orders/ui/CargoTimeTooltip.h"
#include "orders/ui/CargoboardUi.h"
#include "orders/ui/CrateTooltip.h"
#include "production/Storage.h"
#include "production/ui/ProductionPopups.h"
#include "production/ui/StorageFullBubbleUi.h"
#include "production/ui/StorageUi.h"
#include "protocol/CargoAskForHelpRequestModule.h"
#include "protocol/CargoCollectRewardRequestModule.h"
#include "protocol/CargoFillSlotFromFriendRequestModule.h"
#include "protocol/CargoFillSlotRequestModule.h"
#include "social/FarmerPortraitGenerator.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

namespace {
// CanCreate is asked before GetInstance, so without a tooltip or a rect the crate simply goes
// without one.
void SimpleTooltip(engine::RectTransform* rect, const char* header, const char* body) {
    if (rect == nullptr || !TooltipUi::CanCreate()) return;
    TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect, header, body);
}
}  // namespace

void CargoEntryUi::RegisterType() {
    // The static's initialiser runs once, so RegisterType may be called repeatedly. The base and
    // the widget types are registered before the crate that refers to them.
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<CargoEntryUi>("Tolvan.CargoEntryUi")
            .Base<BaseUi>()
            .Field("rectTransform", &CargoEntryUi::rectTransform)
            .Field("button", &CargoEntryUi::button)
            .Field("animator", &CargoEntryUi::animator)
            .Field("emptyState", &CargoEntryUi::emptyState)
            .Field("filledState", &CargoEntryUi::filledState)
            .Field("rewardReadyIcon", &CargoEntryUi::rewardReadyIcon)
            .Field("rewardReadyText", &CargoEntryUi::rewardReadyText)
            .Field("requirementImage", &CargoEntryUi::requirementImage)
            .Field("requirementAmount", &CargoEntryUi::requirementAmount)
            .Field("crateImage", &CargoEntryUi::crateImage)
            .Field("crateFilledImage", &CargoEntryUi::crateFilledImage)
            .Field("friendHelpPortrait", &CargoEntryUi::friendHelpPortrait)
            .Field("checkmarkImage", &CargoEntryUi::checkmarkImage)
            .FieldWith("normalCrate", engine::SpriteFieldReader(&CargoEntryUi::normalCrate))
            .FieldWith("askedForHelpCrate", engine::SpriteFieldReader(&CargoEntryUi::askedForHelpCrate))
            .Field("missingAmountTextMaterial", &CargoEntryUi::missingAmountTextMaterial)
            .Field("availableAmountTextMaterial", &CargoEntryUi::availableAmountTextMaterial);
        return true;
    }();
    (void)registered;
}

// Cargo 1 and entry 2 give "Cargoboard.Cargo.1.Entry.2". The name is built anew on each call, so
// changing the indices between OnSubscribe and OnUnsubscribe would unregister a different name
// from the one registered.
std::string CargoEntryUi::UiIdentifier() const {
    return "Cargoboard.Cargo." + std::to_string(cargoIndex) + ".Entry." + std::to_string(entryIndex);
}

// False while a friend's pier is shown. It is asked each time, as the shown board can change.
bool CargoEntryUi::IsMine() { return Game::Cargoboards().Data.IsMyCargoboard(); }

void CargoEntryUi::SetCargoIndexAndEntryIndex(int32_t cargo, int32_t entry) {
    cargoIndex = cargo;
    entryIndex = entry;
}

void CargoEntryUi::OnSubscribe() {
    Game::TutorialManager().UiRegistry.RegisterIdentifier(UiIdentifier(), *gameObject());
    // The callback holds a handle and not a bare this, so it does nothing once the crate is gone.
    const engine::Handle<CargoEntryUi> self(this);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), [self] {
        CargoEntryUi* crate = self.Get();
        // Storage can fill up or empty without news of this crate, so the bubble is checked again
        // here. Before the first UpdateEntry there is no state to check.
        if (crate != nullptr && crate->currentState) crate->UpdateStorageBubble(*crate->currentState);
    });
}

void CargoEntryUi::OnUnsubscribe() {
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(UiIdentifier(), *gameObject(), true);
    storageChanged.Reset();
}

// The steps compare newState with the entry shown before, so currentState must keep the old one
// until UpdateState has run.
void CargoEntryUi::UpdateEntry(const protocol::CargoEntryModule& newState, const engine::Handle<CrateTooltip>& tooltip,
                               const engine::Handle<CargoTimeTooltip>& cargoTimeTooltip, bool canAskForHelp) {
    crateTooltip = tooltip;
    timeTooltip = cargoTimeTooltip;
    askForHelpAllowed = canAskForHelp;
    engine::RectTransform* rect = rectTransform.Get();
    const bool mine = IsMine();
    if (newState.state == CargoState::EMPTY) {
        // Chosen on every update and not only on a change, because the player's stock can move
        // while the entry stays the same. For a crate of 5, owning 3 gives the missing material
        // and owning 5 the available one.
        if (TolvanText* amount = requirementAmount.Get())
            amount->fontMaterial = Game::GetOwnedAmount(newState.descId) < newState.amount ? missingAmountTextMaterial
                                                                                           : availableAmountTextMaterial;
        // On one's own pier every empty crate can be tapped; on a friend's, only one that allows
        // help.
        tappable = mine || newState.allowHelp;
        if (tappable) TooltipHelper::RemoveTooltip(rect);
        else SimpleTooltip(rect, "cargoboard.tooltip.crate.title", "cargoboard.tooltip.crate.message");
        // Set even for a crate that cannot be tapped, since OnTap then still closes an open panel.
        SetTapHandler();
    }
    if (newState.allowHelp) {
        SetCrateSprites(askedForHelpCrate);
        // The trigger needs an earlier entry without the flag, so a crate that first appears with
        // help already asked for does not play it.
        if (currentState && currentState->allowHelp != newState.allowHelp && animator) animator->SetTrigger("AskForHelp");
    } else {
        SetCrateSprites(normalCrate);
    }
    // Only state, goods and amount count. A difference in allowHelp or helpedBy alone does not run
    // the switch below.
    const bool changed = !currentState || currentState->state != newState.state ||
                         currentState->descId != newState.descId || currentState->amount != newState.amount;
    if (changed) {
        // A changed entry may bring a new reward, so the pointer may collect again.
        collected = false;
        const engine::SpriteRef icon = DescAmount::GetDescIcon(DescAmount(newState.descId, newState.amount));
        switch (newState.state) {
            case CargoState::REWARD_READY:
                if (rewardReadyIcon) rewardReadyIcon->SetSprite(icon);
                // A single item shows no number: an amount of 1 gives an empty text, 3 gives "3".
                if (rewardReadyText) rewardReadyText->SetText(newState.amount > 1 ? std::to_string(newState.amount) : "");
                break;
            case CargoState::FILLED:
                if (animator) animator->SetTrigger("CloseLid");
                RemoveTapHandlers();
                if (requirementImage) requirementImage->SetSprite(icon);
                if (requirementAmount) {
                    requirementAmount->SetText(std::to_string(newState.amount));
                    // The crate may still wear the missing material from when it was empty. Once
                    // it is filled, the player's stock no longer matters.
                    requirementAmount->fontMaterial = availableAmountTextMaterial;
                }
                // A helpedBy of -1 means that no friend filled the crate. The portrait and the
                // checkmark exclude each other, so each branch switches one on and the other off.
                if (newState.helpedBy != -1) {
                    if (rect != nullptr && TooltipUi::CanCreate())
                        TooltipHelper::SetupAsSimpleTooltip(
                            TooltipUi::GetInstance(), rect, "cargoboard.tooltip.crate.helpedby.title",
                            LocalizableString("cargoboard.tooltip.crate.helpedby.message", false, "friendname",
                                              OutsideText{newState.helpedByName})
                                .ToString());
                    // The appearance is optional and is dereferenced only when present.
                    if (!newState.helpedByPlayerAppearance.empty())
                        Game::FarmerPortraitGenerator().GeneratePortrait(*newState.helpedByPlayerAppearance,
                                                                         friendHelpPortrait, IconSnapshotAlignment::Center);
                    if (friendHelpPortrait) friendHelpPortrait->gameObject()->SetActive(true);
                    if (checkmarkImage) checkmarkImage->SetActive(false);
                } else {
                    if (checkmarkImage) checkmarkImage->SetActive(true);
                    if (friendHelpPortrait) friendHelpPortrait->gameObject()->SetActive(false);
                }
                break;
            case CargoState::EMPTY:
                if (requirementImage) requirementImage->SetSprite(icon);
                if (requirementAmount) requirementAmount->SetText(std::to_string(newState.amount));
                break;
            // Nothing to draw: UpdateState below hides the crate and the reward alike.
            case CargoState::REWARD_COLLECTED:
                break;
        }
    }
    UpdateState(newState.state);
    currentState = newState;
    UpdateStorageBubble(newState);
}

// Shows the parts that belong to the state. emptyState stays on for a filled crate too, with
// filledState added to it; a ready reward shows only the icon and text, and a collected one shows
// nothing.
void CargoEntryUi::UpdateState(CargoState newState) {
    // currentState is still the previous entry here. Without one this is false, so the trigger
    // below is left out on the first update.
    const bool wasOtherThanFilled = currentState && currentState->state != CargoState::FILLED;
    // Only an empty crate reacts to taps, so the listener from that state must not outlive it.
    if (newState != CargoState::EMPTY) RemoveTapHandlers();
    const bool crateShown = newState == CargoState::EMPTY || newState == CargoState::FILLED;
    const bool rewardShown = newState == CargoState::REWARD_READY;
    if (emptyState) emptyState->SetActive(crateShown);
    if (filledState) filledState->SetActive(newState == CargoState::FILLED);
    if (rewardReadyIcon) rewardReadyIcon->gameObject()->SetActive(rewardShown);
    if (rewardReadyText) rewardReadyText->gameObject()->SetActive(rewardShown);
    if (newState == CargoState::FILLED && wasOtherThanFilled && animator) animator->SetTrigger("CloseLid");
}

void CargoEntryUi::SetTapHandler() {
    TolvanButton* tap = button.Get();
    if (tap == nullptr) return;
    // UpdateEntry comes here on every update of an empty crate. Without clearing first, the
    // listeners would pile up and one tap would run OnTap several times.
    tap->RemoveAllListeners();
    const engine::Handle<CargoEntryUi> self(this);
    tap->AddListener([self] {
        if (CargoEntryUi* crate = self.Get()) crate->OnTap();
    });
}

void CargoEntryUi::RemoveTapHandlers() {
    if (TolvanButton* tap = button.Get()) tap->RemoveAllListeners();
}

void CargoEntryUi::SetCrateSprites(const engine::SpriteRef& sprite) {
    if (crateImage) crateImage->SetSprite(sprite);
    if (crateFilledImage) crateFilledImage->SetSprite(sprite);
}

// The event goes out before any of the early returns, so its listeners hear of the tap even when
// no panel opens.
void CargoEntryUi::OnTap() {
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(UiIdentifier());
    if (CargoTimeTooltip* time = timeTooltip.Get()) time->Close();
    CrateTooltip* panel = crateTooltip.Get();
    if (!tappable || !currentState) {
        if (panel != nullptr) panel->Close();
        return;
    }
    if (panel == nullptr) return;
    // Copied into the fill callback, so the button acts on the goods the panel was opened with,
    // even if an update replaces currentState in the meantime.
    const DescAmount goods(currentState->descId, currentState->amount);
    const engine::Handle<CargoEntryUi> self(this);
    panel->Setup(
        transform()->position(), goods, RecordExtensionMethods::GetInstantRewards(*currentState),
        [self, goods] {
            if (CargoEntryUi* crate = self.Get()) crate->OnFillSlotClick(goods);
        },
        [self] {
            if (CargoEntryUi* crate = self.Get()) crate->OnAskForHelpClick();
        },
        askForHelpAllowed, IsMine());
}

// Owning the exact amount is enough: 5 held for a crate of 5 sends the request at once. With less,
// the popup offers to replace what is missing, and the request goes out with substituteWithGems
// only from its callback.
void CargoEntryUi::OnFillSlotClick(const DescAmount& descAmount) {
    const int32_t held = Game::GetOwnedAmount(descAmount.descId);
    if (held >= descAmount.amount) {
        OnFillSlot(false);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<CargoEntryUi> self(this);
    ConfirmPurchaseSubstitutionPopup::Offer(
        *ui, Price::CreatePrice(descAmount.descId, descAmount.amount), "popup.confirmpurchasesubstitution.crafting.header",
        "popup.confirmpurchasesubstitution.crafting.message", "popup.confirmpurchasesubstitution.crafting.cancel",
        [self] {
            if (CargoEntryUi* crate = self.Get()) crate->OnFillSlot(true);
        },
        ui->GetUiElementInstance<CargoboardUi>());
}

// A friend's board needs a different request, which also carries the owner's player id, as the
// indices alone do not say whose pier is meant.
void CargoEntryUi::OnFillSlot(bool substituteWithGems) {
    const Cargoboard& board = Game::Cargoboards().Data;
    if (board.IsMyCargoboard()) {
        ModuleSender::SendToServer(protocol::CargoFillSlotRequestModule(cargoIndex, substituteWithGems, entryIndex));
    } else {
        ModuleSender::SendToServer(protocol::CargoFillSlotFromFriendRequestModule(cargoIndex, board.OwnerPlayerId,
                                                                                  substituteWithGems, entryIndex));
    }
}

void CargoEntryUi::OnAskForHelpClick() {
    ModuleSender::SendToServer(protocol::CargoAskForHelpRequestModule(cargoIndex, entryIndex));
}

// Collects when the pointer enters, without a press, so one sweep can empty several crates. Crates
// on a friend's pier and those without a ready reward are passed over.
void CargoEntryUi::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (!IsMine() || collected || !currentState || currentState->state != CargoState::REWARD_READY) return;
    if (IsInventoryFull(currentState->descId)) {
        // No request is sent and collected stays false, so the reward can be tried again once
        // there is room. The popup's callback closes the cargoboard before it opens the storage.
        ProductionPopups::Instance().StorageFull([] {
            UiManager* ui = Game::UI().Get();
            if (ui == nullptr) return;
            if (CargoboardUi* window = ui->GetUiElementInstance<CargoboardUi>()) window->Close();
            ui->OpenElement<StorageUi>();
        });
        return;
    }
    ModuleSender::SendToServer(protocol::CargoCollectRewardRequestModule(cargoIndex, entryIndex));
    // Keeps further pointer entries from sending the request again until UpdateEntry brings a
    // changed entry.
    collected = true;
}

// Only the type is passed and not the amount, so the answer does not depend on how many items the
// crate pays.
bool CargoEntryUi::IsInventoryFull(int32_t descId) { return !Game::Items().HasRoomForAnyItemOfType(descId); }

bool CargoEntryUi::ShouldShowStorageBubble(const protocol::CargoEntryModule& state) const {
    return IsMine() && state.state == CargoState::REWARD_READY && IsInventoryFull(state.descId);
}

// Runs on every update and every storage change, so it acts only when the wish and the present
// bubble differ. That way bubbles never stack up, and the handle is cleared along with the
// destroyed one.
void CargoEntryUi::UpdateStorageBubble(const protocol::CargoEntryModule& state) {
    const bool wanted = ShouldShowStorageBubble(state);
    StorageFullBubbleUi* bubble = storageFullBubbleUi.Get();
    if (wanted && bubble == nullptr && rewardReadyIcon) {
        storageFullBubbleUi =
            engine::Handle<StorageFullBubbleUi>(StorageFullBubbleUi::CreateBubble(rewardReadyIcon->transform()));
    } else if (!wanted && bubble != nullptr) {
        engine::Object::Destroy(bubble->gameObject());
        storageFullBubbleUi = {};
    }
}

void CargoEntryUi::FlipBoat(bool toRight) {
    const float side = toRight ? 1.0f : -1.0f;
    for (engine::Component* part : {static_cast<engine::Component*>(rewardReadyIcon.Get()),
                                    static_cast<engine::Component*>(rewardReadyText.Get())}) {
        if (part == nullptr) continue;
        engine::Vector3 scale = part->transform()->localScale();
        // Sets the sign instead of toggling it, so repeated calls for the same side change
        // nothing: an x of -0.8 becomes 0.8 for the right and stays -0.8 for the left.
        scale.x = side * std::abs(scale.x);
        part->transform()->SetLocalScale(scale);
    }
}

}  // namespace tolvan
