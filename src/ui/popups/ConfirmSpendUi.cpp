/*
 * Fills a spend confirmation and supplies the base popup with this class's amount colours and its
 * reaction to confirming an unaffordable price. Setup stores the price and both actions, refreshes
 * the rows, then sets the header, message and OK captions, skipping widgets that are not there.
 */
#include "engine/scene/TypeBuilder.h"
#include "ui/popups/ConfirmSpendUi.h"

#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ConfirmSpendUi::RegisterType() {
    static const bool registered = [] {
        ConfirmPurchaseBasePopup::RegisterType();
        engine::TypeRegistry::Register<ConfirmSpendUi>("Tolvan.ConfirmSpendUi")
            .Base<ConfirmPurchaseBasePopup>()
            .Field("affordableAmountColor", &ConfirmSpendUi::affordableAmountColor)
            .Field("missingAmountColor", &ConfirmSpendUi::missingAmountColor);
        return true;
    }();
    (void)registered;
}

void ConfirmSpendUi::Setup(const Price& newPrice, std::string_view headerKey, std::string_view bodyKey,
                           std::string_view okButtonKey, std::string_view /*cancelButtonKey*/,
                           std::function<void()> confirm, std::function<void()> notAffordable, bool skipWithGems) {
    price = newPrice;
    confirmAction = std::move(confirm);
    notAffordableAction = std::move(notAffordable);
    canSkipWithGems = skipWithGems;
    UpdateRequirements(true, nullptr);
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(headerKey);
    if (messageText) messageText->SetLocalizedText(bodyKey);
    if (okButton && okButton->TextComponent) okButton->TextComponent->SetLocalizedText(okButtonKey);
}

void ConfirmSpendUi::OnNotAffordableConfirm() {
    // The copy keeps the callable alive even if the action sets this popup up again and so
    // replaces the member. An empty action is simply skipped.
    const std::function<void()> action = notAffordableAction;
    if (action) action();
}

}  // namespace tolvan
