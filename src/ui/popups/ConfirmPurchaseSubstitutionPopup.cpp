/*
 * Sells the missing part of a price for gems. Offer works out the shortfall and its cost once, and
 * Setup stores both and fills the inherited rows and texts. Confirm then compares the gem balance
 * with that stored cost, not with `price`. It takes no gems itself; that is left to the purchase
 * action.
 */
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"

#include <utility>

#include "core/Game.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/hud/CurrenciesUi.h"
#include "economy/ui/ShopUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void ConfirmPurchaseSubstitutionPopup::RegisterType() {
    static const bool registered = [] {
        ConfirmPurchaseBasePopup::RegisterType();
        ButtonBuy::RegisterType();
        engine::TypeRegistry::Register<ConfirmPurchaseSubstitutionPopup>("Tolvan.ConfirmPurchaseSubstitutionPopup")
            .Base<ConfirmPurchaseBasePopup>()
            .Field("buyButton", &ConfirmPurchaseSubstitutionPopup::buyButton);
        return true;
    }();
    (void)registered;
}

void ConfirmPurchaseSubstitutionPopup::Setup(const Price& missingPrice, int gemCost, std::string_view headerKey,
                                             std::string_view bodyKey, std::string_view cancelButtonKey,
                                             std::function<void()> purchaseAction, BaseWindow* parent,
                                             bool skipWithGems) {
    purchaseGemCost = gemCost;
    price = missingPrice;
    confirmAction = std::move(purchaseAction);
    // Like `price`, this must be set before UpdateRequirements, which reads it for the OK button;
    // the shortfall alone would disable that button.
    canSkipWithGems = skipWithGems;
    UpdateRequirements(false, parent);
    if (header && header->HeaderText) header->HeaderText->SetLocalizedText(headerKey);
    if (messageText) messageText->SetLocalizedText(bodyKey);
    if (cancelButton && cancelButton->TextComponent) cancelButton->TextComponent->SetLocalizedText(cancelButtonKey);
    if (buyButton) buyButton->SetValue(std::to_string(gemCost));
}

ConfirmPurchaseSubstitutionPopup* ConfirmPurchaseSubstitutionPopup::Offer(
    UiManager& ui, const Price& fullPrice, std::string_view headerKey, std::string_view bodyKey,
    std::string_view cancelButtonKey, std::function<void()> purchaseAction, BaseWindow* parent) {
    // With a price of 100 coins and 60 owned, the missing part is 40 coins, and only those are
    // converted to gems.
    const Price missing = Game::SubtractAffordedPrice(fullPrice);
    const int gemCost = Wallet::GetValueInHardCurrency(missing);
    const engine::Handle<BaseWindow> parentWindow(parent);
    // The callback captures locals by reference and moves the action out, so it must run before
    // Offer returns, and only once.
    return ui.OpenElement<ConfirmPurchaseSubstitutionPopup>([&missing, gemCost, headerKey, bodyKey, cancelButtonKey,
                                                             &purchaseAction,
                                                             parentWindow](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(missing, gemCost, headerKey, bodyKey, cancelButtonKey, std::move(purchaseAction),
                    parentWindow.Get(), true);
    });
}

void ConfirmPurchaseSubstitutionPopup::DisplayRelevantCurrenciesInCurrencyUi() {
    UiManager* ui = Game::UI().Get();
    CurrenciesUi* bar = ui != nullptr ? ui->Catalogue().CurrenciesUi.NonCreateInstance().Get() : nullptr;
    if (bar == nullptr) return;
    // The gem entry goes into a copy, so `price` keeps just the missing part for later row
    // rebuilds.
    Price shown = price;
    shown.entries.emplace_back(Wallet::HardCurrencyDescId, 0);
    bar->SetProductPrice(&shown);
}

void ConfirmPurchaseSubstitutionPopup::Confirm() {
    // A balance equal to the cost is enough: at a cost of 20, 20 gems buy and 19 open the shop.
    if (Game::Wallet().GetAmount(Wallet::HardCurrencyDescId) < purchaseGemCost) {
        ShopUi::OpenTab(ShopType::Gems);
        return;
    }
    // Closing before the action, the reverse of the base, gives the currency bar its saved prices
    // back before the purchase starts.
    Close();
    const std::function<void()> action = confirmAction;
    if (action) action();
}

}  // namespace tolvan
