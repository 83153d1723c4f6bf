/*
 * Builds a shop item's buy button and carries a tap on it to a purchase or a popup. Setup stores
 * the product, creates the button and then lets the derived kind fill in its content. A real-money
 * tap goes to the payment service, while a game-currency tap reaches BuyGameCurrencyProduct, which
 * may be entered a second time once the player agrees to pay with premium currency. The button
 * templates come from the shown ShopUi, so without one an item gets no button.
 */
#include "economy/ui/ShopProductUiBase.h"

#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/IShopPopups.h"
#include "economy/Payment.h"
#include "economy/Wallet.h"
#include "economy/records/ProductDesc.h"
#include "economy/ui/ShopUi.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/ShopBuyProductRequestModule.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Only sends the request: the wallet is not changed here and the server's answer is not awaited.
// The shop closes right after.
void SendBuyRequest(const ProductDesc& desc, bool substituteWithRc) {
    engine::Debug::Log("Request purchase of product w/ descId: " + std::to_string(desc.id));
    if (!ModuleSender::SendToServer(protocol::ShopBuyProductRequestModule(desc.id, substituteWithRc))) {
        engine::Debug::LogError("Shop: no connection to send the purchase of product " + std::to_string(desc.id));
    }
    if (ShopUi* shop = ShopUi::Shown()) shop->Close();
}

// Taps and confirmations look the record up again when they come: the item may be gone.
void BuyById(int32_t descId, bool substituteWithRc) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ProductDesc>(descId) : nullptr;
    if (desc) ShopProductUiBase::BuyGameCurrencyProduct(substituteWithRc, *desc);
}

void BuyRealMoneyById(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ProductDesc>(descId) : nullptr;
    // The shop closes only after Purchase has returned true; otherwise it stays open and the
    // player can tap again.
    if (!desc || !Game::Payment().Purchase(desc->id, desc->externalProductId)) return;
    if (ShopUi* shop = ShopUi::Shown()) shop->Close();
}

}  // namespace

void ShopProductUiBase::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        ButtonBuy::RegisterType();
        engine::TypeRegistry::Register<ShopProductUiBase>("Tolvan.ShopProductUiBase")
            .Base<BaseUi>()
            .Field("animator", &ShopProductUiBase::animator)
            .Field("previewImage", &ShopProductUiBase::previewImage)
            .Field("buyButtonParent", &ShopProductUiBase::buyButtonParent);
        return true;
    }();
    (void)registered;
}

void ShopProductUiBase::Setup(const Product& shown) {
    // The item keeps its own copy, so the caller's Product need not outlive this call.
    product = std::make_unique<Product>(shown);
    const ProductDesc* desc = product->Desc();
    // Without a record the item stays bare: no button, picture or content.
    if (desc == nullptr) return;
    // The button is created before SetContent, so a derived kind can already reach buttonBuy
    // there, though it may be empty.
    CreateBuyButton(*desc);
    if (engine::Image* preview = previewImage.Get()) preview->SetSprite(product->GetProductSprite());
    SetContent(*desc);
}

void ShopProductUiBase::CreateBuyButton(const ProductDesc& desc) {
    UiManager* ui = Game::UI().Get();
    ShopUi* shop = ShopUi::Shown();
    if (ui == nullptr || shop == nullptr) return;
    // The external id alone decides: a product that has both an external id and a purchase price
    // is sold for real money.
    const bool realMoney = !desc.externalProductId.empty();
    if (!realMoney && desc.purchasePrice.entries.empty()) {
        engine::Debug::LogError("Could not find any real or virtual cost for shop product: " + desc.name);
        return;
    }
    ButtonBuy* button = ui->CreateChild<ButtonBuy>(realMoney ? shop->RealCurrencyButton : shop->GameCurrencyButton,
                                                   buyButtonParent.Get());
    if (button == nullptr) return;
    buttonBuy = engine::Handle<ButtonBuy>(button);
    if (realMoney) {
        // The store's own price text; the store sells it and the server grants the content.
        const auto store = Game::Payment().GetStoreProduct(desc.externalProductId);
        button->SetValue(store ? store->localizedPrice : "<ERROR>");
        button->EnableIcon(false);
        const int32_t descId = desc.id;
        if (button->Button) button->Button->AddListener([descId] { BuyRealMoneyById(descId); });
        return;
    }
    if (!button->Button) return;
    button->Setup(desc.purchasePrice);
    const int32_t descId = desc.id;
    button->Button->AddListener([descId] { BuyById(descId, false); });
}

// Example: the price is 100 of a currency and the wallet holds 70, so 30 are missing. If those are
// worth 3 premium, a player with 5 premium is offered the substitution, while one with 2 is sent
// to the shop tab instead.
void ShopProductUiBase::BuyGameCurrencyProduct(bool substituteWithRc, const ProductDesc& desc) {
    const Price price = desc.purchasePrice.Clone();
    // Consent skips the wallet check, which would fail again for the very shortfall the player has
    // just agreed to cover.
    if (substituteWithRc || Game::Wallet().CanAfford(price)) {
        SendBuyRequest(desc, substituteWithRc);
        return;
    }
    int32_t currencyId = -1;
    if (ShopUi::ShowCurrencyShopForUnaffordablePrice(price, currencyId)) {
        // What the popup asks for is the premium value of the missing part only: that is
        // what the player is told to pay, and the server charges no more for consent.
        const int32_t gemCost = Wallet::GetValueInHardCurrency(Game::SubtractAffordedPrice(price));
        // Three cases lead to the tab instead of the offer: too little premium currency, a missing
        // part with no premium value, and a shortfall in the premium currency itself, which cannot
        // stand in for itself.
        if (Game::Wallet().GetAmount(Wallet::HardCurrencyDescId) < gemCost || gemCost <= 0 ||
            currencyId == Wallet::HardCurrencyDescId) {
            ShopUi::OpenTab(currencyId);
            return;
        }
        if (IShopPopups* popups = IShopPopups::Reach("ShopProductUiBase")) {
            const int32_t descId = desc.id;
            // Confirming comes back through BuyById with consent set, so the second pass sends the
            // request directly. The record is looked up anew, so a product that has vanished
            // meanwhile is not bought.
            popups->OfferSubstitution(price, "popup.confirmpurchasesubstitution.product_shop.header",
                                      "popup.confirmpurchasesubstitution.product_shop.message",
                                      "popup.confirmpurchasesubstitution.product_shop.cancel",
                                      [descId] { BuyById(descId, true); });
        }
        return;
    }
    // Reached when the wallet falls short and no currency shop applies to the price, so a notice
    // is all that is left to show.
    if (IShopPopups* popups = IShopPopups::Reach("ShopProductUiBase")) {
        popups->ShowNotice("popup.notification.cant_buy.header", "popup.notification.cant_buy.text",
                           "popup.notification.cant_buy.ok");
    }
}

}  // namespace tolvan
