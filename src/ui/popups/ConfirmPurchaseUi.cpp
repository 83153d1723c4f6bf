/*
 * Fills a purchase confirmation with its price, texts and two actions, and runs the cancel action
 * after the base popup has accepted a cancel. Setup stores the price and actions before refreshing
 * the requirement rows, then sets captions on the widgets that exist. The confirm action is only
 * stored here.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/popups/ConfirmPurchaseUi.h"

#include <utility>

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

void ConfirmPurchaseUi::Setup(const Price& newPrice, std::string_view headerKey, std::string_view bodyKey,
                              std::string_view okButtonKey, std::string_view cancelButtonKey,
                              std::function<void()> confirm, std::function<void()> cancel, bool skipWithGems) {
    price = newPrice;
    confirmAction = std::move(confirm);
    cancelAction = std::move(cancel);
    canSkipWithGems = skipWithGems;
    // The call takes no price, so the new one has to be stored in the member before this point.
    UpdateRequirements(true, nullptr);
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(headerKey);
    if (messageText) messageText->SetLocalizedText(bodyKey);
    if (okButton && okButton->TextComponent) okButton->TextComponent->SetLocalizedText(okButtonKey);
    if (cancelButton && cancelButton->TextComponent) cancelButton->TextComponent->SetLocalizedText(cancelButtonKey);
}

bool ConfirmPurchaseUi::Cancel() {
    // A cancel the interaction lock refused left the popup open: the purchase is not
    // cancelled, so its cancel action must not run either.
    if (!ConfirmPurchaseBasePopup::Cancel()) return false;
    // Runs from a local copy, so an action that replaces cancelAction does not destroy the
    // function being executed.
    const std::function<void()> action = cancelAction;
    if (action) action();
    return true;
}

}  // namespace tolvan
