/*
 * Draws one crate in its current state and turns a tap on it into a fill. Setup compares the new
 * state with the one kept from the last redraw, so a transition plays only when the crate really
 * moved on. A tap goes through OnTap to the crate panel, whose fill button leads to
 * OnFillSlotClick, or goes there directly when no panel was given. That method runs the stored
 * callback at once if enough goods are held, else only after the purchase offer calls back.
 * Callbacks that outlive a call hold a handle to the crate and check it when they run.
 */
#include "orders/ui/CrateEntryUi.h"

#include <string>

#include "core/Game.h"
#include "economy/Wallet.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "orders/ui/CrateTooltip.h"
#include "orders/ui/ExpeditionUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

// The initializer of the static runs on the first call only, so several owners may call this. The
// types behind the fields are registered before the crate itself.
void CrateEntryUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<CrateEntryUi>("Tolvan.CrateEntryUi")
            .Base<BaseUi>()
            .Field("button", &CrateEntryUi::button)
            .Field("animator", &CrateEntryUi::animator)
            .Field("iconText", &CrateEntryUi::iconText)
            .Field("amountText", &CrateEntryUi::amountText)
            .Field("lockedIconImage", &CrateEntryUi::lockedIconImage)
            .Field("checkmark", &CrateEntryUi::checkmark)
            .Field("crateTopLid", &CrateEntryUi::crateTopLid)
            .Field("missingAmountTextMaterial", &CrateEntryUi::missingAmountTextMaterial)
            .Field("availableAmountTextMaterial", &CrateEntryUi::availableAmountTextMaterial);
        return true;
    }();
    (void)registered;
}

// May run again on each redraw. currentState still holds the previous state until the last line,
// and the cases depend on that: Locked then Empty plays the unlock, Empty then Empty plays
// nothing, and a first call starts from Undefined and plays nothing either.
void CrateEntryUi::Setup(const DescAmount& cargoEntry, CrateEntryUiState state, std::function<void(bool)> fill,
                         engine::Handle<CrateTooltip> tooltip) {
    goods = cargoEntry;
    crateTooltip = std::move(tooltip);
    engine::Animator* controller = animator.Get();
    // Switched off on every pass; the Empty and Filled cases switch it on again only for a real
    // change of state.
    if (controller != nullptr) controller->SetEnabled(false);
    TolvanButton* tap = button.Get();
    auto* tapRect = tap != nullptr ? dynamic_cast<engine::RectTransform*>(tap->transform()) : nullptr;
    const auto setShown = [](const engine::Handle<engine::GameObject>& part, bool shown) {
        if (engine::GameObject* object = part.Get()) object->SetActive(shown);
    };
    const auto takeTaps = [tap](bool taps) {
        if (tap == nullptr) return;
        if (auto* picture = tap->gameObject()->GetComponent<engine::Image>()) picture->raycastTarget = taps;
    };
    switch (state) {
        case CrateEntryUiState::Locked:
            if (iconText) iconText->gameObject()->SetActive(false);
            setShown(lockedIconImage, true);
            setShown(checkmark, false);
            setShown(crateTopLid, false);
            // OnTap fills nothing while locked, but the crate still takes taps because its rect
            // carries the tooltip set up below.
            takeTaps(true);
            if (tapRect != nullptr && TooltipUi::CanCreate())
                TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), tapRect, "expedition.map.tooltip.header",
                                                    "expedition.map.tooltip.body");
            break;
        case CrateEntryUiState::Empty:
            if (IconTextUi* icon = iconText.Get()) {
                icon->SetIconAndText(cargoEntry, false);
                icon->gameObject()->SetActive(true);
            }
            if (TolvanText* amount = amountText.Get()) {
                amount->SetText(std::to_string(Game::GetOwnedAmount(cargoEntry.descId)) + "/" +
                                std::to_string(cargoEntry.amount));
                // Exactly enough counts as available: for 5 asked, 4 held gives "4/5" in the
                // missing material and 5 held gives "5/5" in the available one.
                amount->fontMaterial = Game::GetOwnedAmount(cargoEntry.descId) < cargoEntry.amount
                                           ? missingAmountTextMaterial
                                           : availableAmountTextMaterial;
            }
            // Only an empty crate takes the callback over, as OnTap lets no other state go on to a
            // fill.
            onFillSlot = std::move(fill);
            setShown(lockedIconImage, false);
            setShown(checkmark, false);
            setShown(crateTopLid, false);
            takeTaps(true);
            // Coming from Locked, the rect still carries the tooltip of the locked state, which
            // must go now that a tap fills the crate.
            if (currentState == CrateEntryUiState::Locked) {
                if (controller != nullptr) {
                    controller->SetEnabled(true);
                    controller->SetTrigger("OnCrateUnlocked");
                }
                TooltipHelper::RemoveTooltip(tapRect);
            }
            break;
        case CrateEntryUiState::Filled:
            takeTaps(false);
            // The trigger fires only for a crate last drawn as empty; one that is already filled
            // when the window first draws it just shows its lid and checkmark.
            if (currentState == CrateEntryUiState::Empty && controller != nullptr) {
                controller->SetEnabled(true);
                controller->SetTrigger("OnCrateFilled");
            }
            if (iconText) iconText->gameObject()->SetActive(false);
            setShown(lockedIconImage, false);
            setShown(checkmark, true);
            setShown(crateTopLid, true);
            break;
        case CrateEntryUiState::Undefined:
            break;
    }
    if (tap != nullptr) {
        // The button outlives a redraw, so without this each further Setup would add a listener
        // and one tap would run OnTap several times.
        tap->RemoveAllListeners();
        const engine::Handle<CrateEntryUi> self(this);
        tap->AddListener([self] {
            if (CrateEntryUi* crate = self.Get()) crate->OnTap();
        });
    }
    // Must stay last, since the switch above reads the previous state.
    currentState = state;
}

// Closes the panel before looking at the state, so a tap on a locked crate also dismisses the
// panel opened for another one.
void CrateEntryUi::OnTap() {
    CrateTooltip* panel = crateTooltip.Get();
    if (panel != nullptr) panel->Close();
    if (currentState != CrateEntryUiState::Empty) return;
    if (panel == nullptr) {
        OnFillSlotClick(goods);
        return;
    }
    const engine::Handle<CrateEntryUi> self(this);
    // Copied, so the panel's fill button asks for the amount the panel showed even if a later
    // Setup changes goods.
    const DescAmount asked = goods;
    panel->Setup(transform()->position(), asked, [self, asked] {
        if (CrateEntryUi* crate = self.Get()) crate->OnFillSlotClick(asked);
    });
}

// Passes false to the callback when the held goods cover the amount, true once a purchase is
// confirmed. For 5 asked, 5 held fills at once, while 3 held opens the offer, with a price made
// from the full 5 and not from the 2 lacking.
void CrateEntryUi::OnFillSlotClick(const DescAmount& descAmount) {
    if (!onFillSlot) return;
    const int32_t held = Game::GetOwnedAmount(descAmount.descId);
    if (held >= descAmount.amount) {
        onFillSlot(false);
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<CrateEntryUi> self(this);
    ConfirmPurchaseSubstitutionPopup::Offer(
        *ui, Price::CreatePrice(descAmount.descId, descAmount.amount), "popup.confirmpurchasesubstitution.crafting.header",
        "popup.confirmpurchasesubstitution.crafting.message", "popup.confirmpurchasesubstitution.crafting.cancel",
        [self] {
            // The answer comes later, so both the crate and its callback are looked up again
            // instead of being captured.
            CrateEntryUi* crate = self.Get();
            if (crate != nullptr && crate->onFillSlot) crate->onFillSlot(true);
        },
        ui->GetUiElementInstance<ExpeditionUi>());
}

}  // namespace tolvan
