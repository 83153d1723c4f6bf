#pragma once

// The family of popups that confirm spending a price: up to nine rows of icon and amount,
// coloured by whether the player owns enough, a quick-help button on the rows that are
// short, the price lent to the currency bar while open, and what OK does when the price
// cannot be paid.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/EventPayload.h"
#include "economy/records/Price.h"
#include "economy/records/Price.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/DelayedActions.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ConfirmSpendItemUi;
class TooltipUi;

class ConfirmPurchaseBasePopup : public BasePopup {
public:
    static constexpr int MaxCurrenciesToShow = 9;

    // The row copied for each shown entry (an inactive child of the template).
    engine::Handle<ConfirmSpendItemUi> missingItemPrototype;
    engine::Handle<PopupHeader> header;
    engine::Handle<TolvanText> messageText;
    engine::Handle<TolvanButton> cancelButton;
    engine::Handle<TolvanButton> okButton;
    engine::Handle<engine::Transform> currenciesRoot;
    std::vector<Price> oldCurrencyUiPrices;
    std::vector<engine::Handle<ConfirmSpendItemUi>> slots;
    Price price;
    std::function<void()> confirmAction;
    std::shared_ptr<TimeDelayedAction> hideAction;
    engine::Handle<engine::Animator> okButtonAnimator;
    engine::Handle<engine::Animator> cancelButtonAnimator;
    bool showCurrencyUi = true;
    bool canSkipWithGems = false;
    engine::Handle<TooltipUi> tooltip;
    bool isDisplayingOwnedAmount = false;

    ConfirmPurchaseBasePopup() = default;
    // Actions and the pending restore belong to the original.
    ConfirmPurchaseBasePopup(const ConfirmPurchaseBasePopup& other);
    ConfirmPurchaseBasePopup& operator=(const ConfirmPurchaseBasePopup& other);

    // Registers "Tolvan.ConfirmPurchaseBasePopup" (once).
    static void RegisterType();

    virtual std::string ConfirmUiElementIdentifier() const { return "ConfirmSpendPopup.Button.Complete"; }
    virtual std::string CloseUiElementIdentifier() const { return "ConfirmSpendPopup.Button.Close"; }
    virtual std::string HelpButtonUiIdentifierPrefix() const { return "ConfirmSpendPopup.Button.Help."; }
    virtual engine::Color AffordableAmountColor() const;
    virtual engine::Color MissingAmountColor() const;
    // Lends the price to the currency bar as its single product price.
    virtual void DisplayRelevantCurrenciesInCurrencyUi();
    // OK: runs the action and closes when the price can be paid, else OnNotAffordableConfirm.
    virtual void Confirm();
    // The coins or gems shop tab for a short currency, else the can't-buy notice; the
    // popup stays open.
    virtual void OnNotAffordableConfirm();
    // Refused while the interaction lock refuses the cancel button; otherwise closes.
    // True when it closed.
    virtual bool Cancel();

    // Rebuilds the rows: owned/required or plain amounts; a quick-help tap closes `parent`
    // (if any) and the popup.
    void UpdateRequirements(bool displayOwnedAmount, BaseWindow* parent);
    void ToggleCurrencyItemIcon(bool show);
    void OpenTooltip(const engine::Rect& rect, std::string_view locaNameKey, std::string_view locaDescKey);

    bool BringUpperRightHudMenuToFront() const override { return true; }
    void Open() override;
    void Close() override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

    // Gives the saved prices back to the currency bar.
    void RestoreCurrencyUi();

private:
    void OnCurrencyUpdated();
    void UpdateOkButton();
};

}  // namespace tolvan
