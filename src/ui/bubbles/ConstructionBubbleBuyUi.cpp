/*
 * Takes a buy button from its price to the press. A new price or a currency event recolours the
 * label by comparing the price with the wallet's hard currency. A press makes the same comparison
 * afresh, then either opens the shop's gem tab or hides the button and hands the price to
 * OnBuyPressed. No currency is deducted here.
 */
#include "ui/bubbles/ConstructionBubbleBuyUi.h"

#include <string>

#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "economy/ui/ShopUi.h"

namespace tolvan {

void ConstructionBubbleBuyUi::RegisterType() {
    // The static's initializer runs on the first call only, so repeated calls from other types'
    // registration register nothing twice.
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ConstructionBubbleBuyUi>("Tolvan.ConstructionBubbleBuyUi")
            .Base<BaseUi>()
            .Field("BuyButton", &ConstructionBubbleBuyUi::BuyButton)
            .Field("BuyPriceText", &ConstructionBubbleBuyUi::BuyPriceText)
            .Field("CanAffordColor", &ConstructionBubbleBuyUi::CanAffordColor)
            .Field("CantAffordColor", &ConstructionBubbleBuyUi::CantAffordColor)
            .Field("animator", &ConstructionBubbleBuyUi::animator)
            .Field("buttonAnimator", &ConstructionBubbleBuyUi::buttonAnimator);
        return true;
    }();
    (void)registered;
}

void ConstructionBubbleBuyUi::Awake() {
    Game::EventBus().Listen<TolvanEvent::OnCurrencyUpdated>(this, &ConstructionBubbleBuyUi::OnWalletChanged);
    if (TolvanButton* button = BuyButton.Get())
        button->AddListener(Delegate<>(this, &ConstructionBubbleBuyUi::RequestBuy));
    // Counts as shown from the start, so a first Hide gets past its guard while a first Show does
    // nothing.
    isShown = true;
}

void ConstructionBubbleBuyUi::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::OnCurrencyUpdated>(this, &ConstructionBubbleBuyUi::OnWalletChanged);
}

bool ConstructionBubbleBuyUi::CanAfford(int32_t amount) const {
    // Having exactly the price is enough: 5 held against a price of 5 passes, 4 does not.
    return Game::Wallet().GetAmount(Wallet::HardCurrencyDescId) >= amount;
}

void ConstructionBubbleBuyUi::SetPrice(int32_t newPrice) {
    if (newPrice == price) return;
    price = newPrice;
    if (TolvanText* label = BuyPriceText.Get()) label->SetText(std::to_string(price));
    SetTextColor(CanAfford(price) ? CanAffordColor : CantAffordColor);
}

void ConstructionBubbleBuyUi::SetTextColor(const engine::Color& color) {
    if (TolvanText* label = BuyPriceText.Get()) label->SetColor(color);
}

void ConstructionBubbleBuyUi::OnWalletChanged() { SetTextColor(CanAfford(price) ? CanAffordColor : CantAffordColor); }

void ConstructionBubbleBuyUi::Show() {
    if (isShown) return;
    isShown = true;
    if (TolvanButton* button = BuyButton.Get()) button->SetInteractable(true);
    for (const auto* a : {&animator, &buttonAnimator})
        if (engine::Animator* playing = a->Get()) playing->SetTrigger(AnimHashes::AppearTrigger);
}

void ConstructionBubbleBuyUi::Hide() {
    if (!isShown) return;
    isShown = false;
    if (TolvanButton* button = BuyButton.Get()) button->SetInteractable(false);
    for (const auto* a : {&animator, &buttonAnimator})
        if (engine::Animator* playing = a->Get()) playing->SetTrigger(AnimHashes::DisappearTrigger);
}

void ConstructionBubbleBuyUi::RequestBuy() {
    if (!CanAfford(price)) {
        ShopUi::OpenTab(ShopType::Gems);
        return;
    }
    // Hidden before the callback runs, so the button is already non-interactable by then, and a
    // callback that calls Show again has the last word.
    Hide();
    if (OnBuyPressed) OnBuyPressed(price);
}

}  // namespace tolvan
