/*
 * Serves as the base of the purchase popups, with default versions of the calls a derived popup
 * can define for itself. The window calls pass on to BasePopup, cancelling closes the popup, and
 * confirming logs a warning.
 */
#include "ui/ConfirmPurchaseBasePopup.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/ConfirmSpendItemUi.h"
#include "ui/TooltipUi.h"

namespace tolvan {

// The base part is the only one taken over; this class's own members begin at their defaults, so a
// copy doesn't share them with its source.
ConfirmPurchaseBasePopup::ConfirmPurchaseBasePopup(const ConfirmPurchaseBasePopup& other) : BasePopup(other) {}
ConfirmPurchaseBasePopup& ConfirmPurchaseBasePopup::operator=(const ConfirmPurchaseBasePopup& other) {
    BasePopup::operator=(other);
    return *this;
}

void ConfirmPurchaseBasePopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        engine::TypeRegistry::Register<ConfirmPurchaseBasePopup>("Tolvan.ConfirmPurchaseBasePopup").Base<BasePopup>();
        return true;
    }();
    (void)registered;
}

// White for an amount that is covered and red for one that is short; a derived popup calling both
// gets a fixed pair.
engine::Color ConfirmPurchaseBasePopup::AffordableAmountColor() const { return engine::Color::white; }
engine::Color ConfirmPurchaseBasePopup::MissingAmountColor() const { return engine::Color::red; }
void ConfirmPurchaseBasePopup::DisplayRelevantCurrenciesInCurrencyUi() {}
void ConfirmPurchaseBasePopup::Confirm() { engine::Debug::LogWarning("ConfirmPurchaseBasePopup: not built yet"); }
void ConfirmPurchaseBasePopup::OnNotAffordableConfirm() {}
bool ConfirmPurchaseBasePopup::Cancel() {
    // Closing comes before the return, so a caller that sees the result is already dealing with a
    // popup told to close. The result is true on every call.
    Close();
    return true;
}
void ConfirmPurchaseBasePopup::UpdateRequirements(bool, BaseWindow*) {}
void ConfirmPurchaseBasePopup::ToggleCurrencyItemIcon(bool) {}
void ConfirmPurchaseBasePopup::OpenTooltip(const engine::Rect&, std::string_view, std::string_view) {}
void ConfirmPurchaseBasePopup::Open() { BasePopup::Open(); }
void ConfirmPurchaseBasePopup::Close() { BasePopup::Close(); }
void ConfirmPurchaseBasePopup::OnCreate() { BasePopup::OnCreate(); }
void ConfirmPurchaseBasePopup::OnSubscribe() {}
void ConfirmPurchaseBasePopup::OnUnsubscribe() {}

}  // namespace tolvan
