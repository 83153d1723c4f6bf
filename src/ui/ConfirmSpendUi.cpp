/*
 * Registers a spending popup under ConfirmPurchaseBasePopup, with a setup that logs a warning and
 * ignores its arguments.
 */
#include "ui/ConfirmSpendUi.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ConfirmSpendUi::RegisterType() {
    static const bool registered = [] {
        // The parent's own call brings in BasePopup too, so this type needs no second call for it.
        ConfirmPurchaseBasePopup::RegisterType();
        engine::TypeRegistry::Register<ConfirmSpendUi>("Tolvan.ConfirmSpendUi").Base<ConfirmPurchaseBasePopup>();
        return true;
    }();
    (void)registered;
}

void ConfirmSpendUi::Setup(const Price&, std::string_view, std::string_view, std::string_view, std::string_view,
                           std::function<void()>, std::function<void()>, bool) {
    engine::Debug::LogWarning("ConfirmSpendUi: not built yet");
}
void ConfirmSpendUi::OnNotAffordableConfirm() {}

}  // namespace tolvan
