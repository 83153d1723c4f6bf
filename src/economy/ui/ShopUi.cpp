#include "economy/ui/ShopUi.h"

#include "core/Game.h"
#include "economy/records/Price.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

const char* TabKey(ShopType type) {
    switch (type) {
        case ShopType::Gems: return "shop.tab.gems";
        case ShopType::Coins: return "shop.tab.coins";
        case ShopType::Customizations: return "shop.tab.customizations";
        case ShopType::Energy: return "shop.tab.energy";
        case ShopType::PrivateOffer: return "shop.tab.privateoffer";
        case ShopType::Event: return "shop.tab.event";
    }
    return "shop.tab.gems";
}

}  // namespace

void ShopUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<ShopUi>("Tolvan.ShopUi")
            .Base<BaseWindow>()
            .Field("header", &ShopUi::header)
            .Field("tabText", &ShopUi::tabText);
        return true;
    }();
    (void)registered;
}

void ShopUi::OnCreate() {
    BaseWindow::OnCreate();
    if (header && header->CloseButton) {
        header->CloseButton->AddListener([self = engine::Handle<ShopUi>(this)] {
            if (ShopUi* shop = self.Get()) shop->Close();
        });
    }
}

void ShopUi::OpenTab(int32_t currencyId) {
    switch (currencyId) {
        case Wallet::SoftCurrencyDescId: OpenTab(ShopType::Coins); return;
        case Wallet::HardCurrencyDescId: OpenTab(ShopType::Gems); return;
        case EnergyCurrencyDescId: OpenTab(ShopType::Energy); return;
        default:
            engine::Debug::LogWarningFormat("ShopUi: Could not find fitting shop for this currencyId: {}", currencyId);
    }
}

void ShopUi::OpenTab(ShopType shopType) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("ShopUi: there is no window manager to open the shop");
        return;
    }
    currentShopType = shopType;
    ui->OpenElement<ShopUi>();
}

bool ShopUi::ShowCurrencyShopForUnaffordablePrice(const Price& price, int32_t& currencyId) {
    currencyId = -1;
    const Wallet& wallet = Game::Wallet();
    if (wallet.CanAfford(price)) {
        engine::Debug::LogWarning(
            "ShopUi: Called ShowCurrencyShopForUnaffordablePrice() for a price the player can actually afford. This "
            "is probably unintended. Returning false.");
        return false;
    }
    for (const DescAmount& entry : price.entries) {
        const bool currency = entry.descId == Wallet::SoftCurrencyDescId || entry.descId == Wallet::HardCurrencyDescId;
        if (currency && wallet.GetAmount(entry.descId) < entry.amount) {
            currencyId = entry.descId;
            return true;
        }
    }
    return false;
}

void ShopUi::Open() {
    BaseWindow::Open();
    if (tabText) tabText->SetLocalizedText(TabKey(currentShopType));
}

}  // namespace tolvan
