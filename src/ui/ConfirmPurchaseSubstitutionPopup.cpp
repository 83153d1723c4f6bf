/*
 * Adds a purchase popup to the type registry under ConfirmPurchaseBasePopup. Its setup only logs a
 * warning, and offering it opens nothing and gives null.
 */
#include "ui/ConfirmPurchaseSubstitutionPopup.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/ButtonBuy.h"

namespace tolvan {

void ConfirmPurchaseSubstitutionPopup::RegisterType() {
    static const bool registered = [] {
        // Calling the parent is enough for the chain: it registers BasePopup, then itself, and
        // this type follows.
        ConfirmPurchaseBasePopup::RegisterType();
        engine::TypeRegistry::Register<ConfirmPurchaseSubstitutionPopup>("Tolvan.ConfirmPurchaseSubstitutionPopup")
            .Base<ConfirmPurchaseBasePopup>();
        return true;
    }();
    (void)registered;
}

void ConfirmPurchaseSubstitutionPopup::Setup(const Price&, int, std::string_view, std::string_view, std::string_view,
                                             std::function<void()>, BaseWindow*, bool) {
    engine::Debug::LogWarning("ConfirmPurchaseSubstitutionPopup: not built yet");
}
ConfirmPurchaseSubstitutionPopup* ConfirmPurchaseSubstitutionPopup::Offer(UiManager&, const Price&, std::string_view,
                                                                          std::string_view, std::string_view,
                                                                          std::function<void()>, BaseWindow*) {
    engine::Debug::LogWarning("ConfirmPurchaseSubstitutionPopup: not built yet");
    // Null is the one result, so the caller has to test it before use. The callback passed in is
    // destroyed on return without having been called.
    return nullptr;
}
void ConfirmPurchaseSubstitutionPopup::DisplayRelevantCurrenciesInCurrencyUi() {}
// Doesn't go through the base version, so the warning logged there is not written for this popup.
void ConfirmPurchaseSubstitutionPopup::Confirm() {}

}  // namespace tolvan
