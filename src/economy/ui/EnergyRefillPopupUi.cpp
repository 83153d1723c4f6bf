/*
 * Prices a refill of the missing energy and, on a press of the buy button, either asks the server
 * for it or sends the player to the gem shop. UpdatePrice stores the price that both the button
 * colour and Refill compare with the wallet, so it has to run before either, and Open runs it on
 * each showing.
 */
#include "economy/ui/EnergyRefillPopupUi.h"

#include <string>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/ModuleSender.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "economy/Wallet.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/EnergyRefillRequestModule.h"
#include "economy/ui/ShopUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void EnergyRefillPopupUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        ButtonBuy::RegisterType();
        engine::TypeRegistry::Register<EnergyRefillPopupUi>("Tolvan.EnergyRefillPopupUi")
            .Base<BaseUiElement>()
            .Field("btnBuy", &EnergyRefillPopupUi::btnBuy)
            .Field("timerText", &EnergyRefillPopupUi::timerText)
            .Field("amountText", &EnergyRefillPopupUi::amountText)
            .Field("gemIconOnButton", &EnergyRefillPopupUi::gemIconOnButton);
        return true;
    }();
    (void)registered;
}

void EnergyRefillPopupUi::OnCreate() {
    BaseUiElement::OnCreate();
    // Fetched before the button check, so the record is kept even when the template has no buy
    // button.
    if (DesignDB* designDb = GetDesignDb()) energyDesc = designDb->EnergyDesc();
    if (!btnBuy) return;
    btnBuy->SetIcon(DescAmount::GetDescIcon(DescAmount(Wallet::HardCurrencyDescId, 1)));
    if (btnBuy->Button)
        btnBuy->Button->AddListener([self = engine::Handle<EnergyRefillPopupUi>(this)] {
            if (EnergyRefillPopupUi* popup = self.Get()) popup->Refill();
        });
}

void EnergyRefillPopupUi::UpdatePrice() {
    const ::tolvan::Energy& energy = Game::Energy();
    // Above the limit nothing is missing, so the shown price stays at 0; the server settles.
    amountToRefill = energy.MissingEnergy();
    price = energy.RefillPrice();
    const std::string text = price != 0 ? std::to_string(price) : LocalizableString::Get("tooltips.no_cost");
    if (btnBuy) btnBuy->SetValue(text);
    // A free refill shows the no-cost text, so the gem icon is hidden with it.
    if (gemIconOnButton) gemIconOnButton->SetActive(price != 0);
    UpdatePriceColor();
}

void EnergyRefillPopupUi::UpdatePriceColor() {
    if (btnBuy)
        btnBuy->SetColor(Game::Wallet().GetAmount(Wallet::HardCurrencyDescId) < price ? CantAffordColor
                                                                                      : CanAffordColor);
}

void EnergyRefillPopupUi::Open() {
    BaseUiElement::Open();
    UpdatePrice();
    UpdatePriceColor();
}

void EnergyRefillPopupUi::Refill() {
    // Uses the price last stored by UpdatePrice, not a fresh one. A balance equal to the price is
    // enough: 20 against 20 sends the request, while 19 opens the gem tab.
    if (Game::Wallet().GetAmount(Wallet::HardCurrencyDescId) < price) ShopUi::OpenTab(ShopType::Gems);
    else ModuleSender::SendToServer(protocol::EnergyRefillRequestModule{});
    // Closes on both paths, without waiting for an answer from the server.
    Close();
}

}  // namespace tolvan
