/*
 * Registers a purchase popup under ConfirmPurchaseBasePopup and takes its cancelling from there;
 * its setup logs a warning.
 */
#include "ui/ConfirmPurchaseUi.h"

#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ConfirmPurchaseUi::RegisterType() {
    static const bool registered = [] {
        ConfirmPurchaseBasePopup::RegisterType();
        engine::TypeRegistry::Register<ConfirmPurchaseUi>("Tolvan.ConfirmPurchaseUi").Base<ConfirmPurchaseBasePopup>();
        return true;
    }();
    (void)registered;
}

void ConfirmPurchaseUi::Setup(const Price&, std::string_view, std::string_view, std::string_view, std::string_view,
                              std::function<void()>, std::function<void()>, bool) {
    engine::Debug::LogWarning("ConfirmPurchaseUi: not built yet");
}
// Passes the base result on unchanged: the popup is closed and the answer is true, so both have to
// change together.
bool ConfirmPurchaseUi::Cancel() { return ConfirmPurchaseBasePopup::Cancel(); }

}  // namespace tolvan
