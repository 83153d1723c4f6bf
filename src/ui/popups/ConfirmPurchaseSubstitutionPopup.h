#pragma once

// Offers to pay the part of a price the player lacks with premium currency. Features hand
// over with Offer (the missing part and its gem cost computed from the full price).

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "ui/popups/ConfirmPurchaseBasePopup.h"

namespace tolvan {

class ButtonBuy;
class UiManager;

class ConfirmPurchaseSubstitutionPopup : public ConfirmPurchaseBasePopup {
public:
    int purchaseGemCost = 0;
    engine::Handle<ButtonBuy> buyButton;

    ConfirmPurchaseSubstitutionPopup() = default;
    ConfirmPurchaseSubstitutionPopup(const ConfirmPurchaseSubstitutionPopup& other)
        : ConfirmPurchaseBasePopup(other), purchaseGemCost(other.purchaseGemCost), buyButton(other.buyButton) {}
    ConfirmPurchaseSubstitutionPopup& operator=(const ConfirmPurchaseSubstitutionPopup& other) {
        if (this == &other) return *this;
        ConfirmPurchaseBasePopup::operator=(other);
        purchaseGemCost = other.purchaseGemCost;
        buyButton = other.buyButton;
        return *this;
    }

    // Registers "Tolvan.ConfirmPurchaseSubstitutionPopup" (once).
    static void RegisterType();

    // `missingPrice` is the part the player lacks; rows in plain-amount mode; a quick-help
    // tap closes `parent` (if any) too.
    void Setup(const Price& missingPrice, int gemCost, std::string_view headerKey, std::string_view bodyKey,
               std::string_view cancelButtonKey, std::function<void()> purchaseAction, BaseWindow* parent,
               bool skipWithGems = true);
    // The hand-over every feature uses: the missing part of `fullPrice` and its gem cost
    // (computed now, not again later), opened through the window manager. Null without one.
    static ConfirmPurchaseSubstitutionPopup* Offer(UiManager& ui, const Price& fullPrice, std::string_view headerKey,
                                                   std::string_view bodyKey, std::string_view cancelButtonKey,
                                                   std::function<void()> purchaseAction, BaseWindow* parent = nullptr);

    std::string ConfirmUiElementIdentifier() const override { return "ConfirmSpendPopupSubstitute.Button.Complete"; }
    std::string CloseUiElementIdentifier() const override { return "ConfirmSpendPopupSubstitute.Button.Close"; }
    std::string HelpButtonUiIdentifierPrefix() const override { return "ConfirmSpendPopupSubstitute.Button.Help."; }
    // The missing part plus an empty premium-currency entry, so the gems bar shows too.
    void DisplayRelevantCurrenciesInCurrencyUi() override;
    // Too few gems opens the gems shop and keeps the popup; else closes, then buys.
    void Confirm() override;
};

}  // namespace tolvan
