/*
 * Runs the shop window: chooses the tab to open on, gives each tab the container for its layout
 * and refreshes the items when the offers change. The wanted tab travels through the static
 * currentShopType, which is set before the window opens and read back by GetCurrentTabToggle and
 * ShouldPreselectTab. A deep link that comes before the products waits in a variable of this file
 * until the product list event. While the window is subscribed, three events lead to
 * OnProductsListUpdated, and an expired offer takes the same path.
 */
#include "economy/ui/ShopUi.h"

#include <optional>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/ShopProducts.h"
#include "economy/records/Price.h"
#include "economy/Wallet.h"
#include "economy/ui/IShopProductDetails.h"
#include "economy/ui/ShopProductUiEventOffer.h"
#include "economy/ui/ShopProductUiPrivateOffer.h"
#include "economy/ui/ShopProductUiSimple.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void ShopUi::RegisterType() {
    static const bool registered = [] {
        // The base, header, tab and item types are registered along with the window, because
        // building a template looks up each component by its type name and skips unknown ones.
        BaseWindow::RegisterType();
        PopupHeader::RegisterType();
        ShopProductsTabUi::RegisterType();
        ShopProductUiSimple::RegisterType();
        ShopProductUiPrivateOffer::RegisterType();
        ShopProductUiEventOffer::RegisterType();
        engine::TypeRegistry::Register<ShopUi>("Tolvan.ShopUi")
            .Base<BaseWindow>()
            .Field<engine::Handle<PopupHeader>>("header", &ShopUi::header)
            .Field<engine::Handle<engine::ToggleGroup>>("toggleGroup", &ShopUi::toggleGroup)
            .Field<std::vector<engine::Handle<ShopProductsTabUi>>>("tabs", &ShopUi::tabs)
            .FieldWith("RealCurrencyButton",
                       [](ShopUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(owner.RealCurrencyButton, json, context);
                       })
            .FieldWith("GameCurrencyButton",
                       [](ShopUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(owner.GameCurrencyButton, json, context);
                       })
            .Field("productsLayoutParentHorizontal", &ShopUi::productsLayoutParentHorizontal)
            .Field("productsLayoutParentGrid", &ShopUi::productsLayoutParentGrid)
            .FieldWith("shopProductDetailsUiTemplate",
                       [](ShopUi& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(owner.shopProductDetailsUiTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void ShopUi::OpenTab(int32_t currencyId) {
    switch (currencyId) {
        case Wallet::SoftCurrencyDescId: OpenTab(ShopType::Coins); return;
        case Wallet::HardCurrencyDescId: OpenTab(ShopType::Gems); return;
        case EnergyCurrencyDescId: OpenTab(ShopType::Energy); return;
        default:
            engine::Debug::LogErrorFormat("ShopUi: Could not find fitting shop for this currencyId: {}", currencyId);
    }
}

void ShopUi::OpenTab(ShopType shopType) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("ShopUi: there is no window manager to open the shop");
        return;
    }
    // Set before OpenElement, since the window reads it while opening to pick its tab. Without a
    // manager the function has already returned, and the earlier choice stays.
    currentShopType = shopType;
    ui->OpenElement<ShopUi>();
}

bool ShopUi::IsCurrencyShopAvailable(int32_t currencyDescId) {
    // Energy is not counted here although OpenTab accepts its id, so
    // ShowCurrencyShopForUnaffordablePrice does not report energy as the missing currency.
    return currencyDescId == Wallet::SoftCurrencyDescId || currencyDescId == Wallet::HardCurrencyDescId;
}

bool ShopUi::ShowCurrencyShopForUnaffordablePrice(const Price& price, int32_t& currencyId) {
    // Written first so that both false returns leave -1 in the output.
    currencyId = -1;
    const Wallet& wallet = Game::Wallet();
    if (wallet.CanAfford(price)) {
        engine::Debug::LogWarning(
            "ShopUi: Called ShowCurrencyShopForUnaffordablePrice() for a price the player can actually afford. This "
            "is probably unintended. Returning false.");
        return false;
    }
    for (const DescAmount& entry : price.entries) {
        // Entries are checked in order, each against its own balance. For a price of 100 coins and
        // 5 gems with 120 coins and 3 gems in the wallet, coins pass, 3 < 5 stops at gems, and
        // currencyId becomes 50002.
        if (IsCurrencyShopAvailable(entry.descId) && wallet.GetAmount(entry.descId) < entry.amount) {
            currencyId = entry.descId;
            return true;
        }
    }
    // Reached, for example, when energy is the only thing the player lacks.
    return false;
}

namespace {

// Holds a value just while OnProductsForDeepLink is waiting for the products, so QueueTab can tell
// from it whether the listener is already registered.
std::optional<ShopType> pendingDeepLinkTab;

void EnqueueShop(ShopType shopType) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("ShopUi: there is no window manager to queue the shop");
        return;
    }
    // The choice of tab travels with the queued window as a callback instead of being written to
    // currentShopType here.
    ui->EnqueueUiElement<ShopUi>([shopType](ShopUi&) { ShopUi::PreselectTab(shopType); });
}

void OnProductsForDeepLink() {
    // The listener serves one event only. If it stayed registered, it would run again on each
    // later product update.
    Game::EventBus().Unlisten<TolvanEvent::OnShopProductsSet>(&OnProductsForDeepLink);
    if (!pendingDeepLinkTab) return;
    // The variable is emptied before the shop is queued, so a later QueueTab starts from a clear
    // state and registers the listener again if it has to wait.
    const ShopType shopType = *std::exchange(pendingDeepLinkTab, std::nullopt);
    EnqueueShop(shopType);
}

}  // namespace

void ShopUi::QueueTab(ShopType shopType) {
    if (!Game::ShopProducts().products.empty()) {
        EnqueueShop(shopType);
        return;
    }
    // Only the first waiting link registers the listener. With Gems and then Energy before the
    // products arrive, there is one listener and the shop is queued once, on Energy.
    if (!pendingDeepLinkTab) Game::EventBus().Listen<TolvanEvent::OnShopProductsSet>(&OnProductsForDeepLink);
    pendingDeepLinkTab = shopType;
}

ShopUi* ShopUi::Shown() {
    UiManager* ui = Game::UI().Get();
    ShopUi* shop = ui != nullptr ? ui->FindCachedUiElement<ShopUi>() : nullptr;
    // A cached window may be hidden, so finding it is not enough.
    return shop != nullptr && shop->IsShown ? shop : nullptr;
}

void ShopUi::Open() {
    // A window that is already open only switches to the wanted tab, and no second open event is
    // posted. One that is closing goes through the full opening instead.
    if (IsShown && !IsClosing) {
        PreselectTab(GetCurrentTabToggle());
        return;
    }
    const engine::Handle<ShopUi> self(this);
    TabbedWindow<ShopProductsTabUi>::Open();
    // If the window was destroyed during the base call, the handle is null and the event is not
    // posted. Close guards its own event in the same way.
    if (!self) return;
    Game::EventBus().Post<TolvanEvent::OnShopUiTrigger>(true);
}

void ShopUi::Close() {
    const engine::Handle<ShopUi> self(this);
    TabbedWindow<ShopProductsTabUi>::Close();
    if (!self) return;
    Game::EventBus().Post<TolvanEvent::OnShopUiTrigger>(false);
}

engine::Toggle* ShopUi::GetCurrentTabToggle() {
    for (const engine::Handle<ShopProductsTabUi>& entry : tabs) {
        ShopProductsTabUi* tab = entry.Get();
        if (tab != nullptr && tab->ShopType == currentShopType) return tab->Toggle.Get();
    }
    // Null means that no tab has the wanted type; a matching tab without a toggle gives null as
    // well.
    return nullptr;
}

bool ShopUi::ShouldPreselectTab(ShopProductsTabUi& tab) { return tab.ShopType == currentShopType; }

void ShopUi::InitializeTab(ShopProductsTabUi& tab) {
    TabbedWindow<ShopProductsTabUi>::InitializeTab(tab);
    switch (tab.ShopTabLayout) {
        case ShopTabLayout::HorizontalLayout: tab.Setup(productsLayoutParentHorizontal.Get()); break;
        case ShopTabLayout::GridLayout: tab.Setup(productsLayoutParentGrid.Get()); break;
        default:
            engine::Debug::LogErrorFormat("ShopUi: Layout is not supported, please implement a layout for: {}",
                                          static_cast<int>(tab.ShopTabLayout));
            // With a null container the tab can still be selected, but ShowContent builds no items
            // for it.
            tab.Setup(nullptr);
    }
    const std::string headerKey = ShopProductsTabUi::HeaderLocaKey(tab.ShopType);
    if (headerKey.empty() || !tab.Toggle) return;
    // Changing tabs turns one toggle off and another on; only the one turned on writes its header.
    // The key is captured by value because the local string ends with this function, and the
    // window by handle because the toggle may call later.
    tab.Toggle->onValueChanged.AddListener([self = engine::Handle<ShopUi>(this), headerKey](bool isOn) {
        ShopUi* shop = self.Get();
        if (!isOn || shop == nullptr || !shop->header || !shop->header->HeaderText) return;
        shop->header->HeaderText->SetLocalizedText(headerKey);
    });
}

void ShopUi::ShowProductDetails(const ProductDesc& productDesc) {
    // The handle also turns null if the details window was destroyed, and then a new one is made.
    if (!shopProductDetailsUi) {
        UiManager* ui = Game::UI().Get();
        engine::GameObject* made = ui != nullptr ? ui->CreateChild(shopProductDetailsUiTemplate, transform()) : nullptr;
        if (made == nullptr) {
            engine::Debug::LogError("ShopUi: the details window template made no window");
            return;
        }
        for (engine::Component* component : made->GetComponents<engine::Component>()) {
            // The details window is found by its interface, so the template may use any component
            // that implements it. The handle stores it as a plain Component, which is why Show
            // needs the cast again.
            if (dynamic_cast<IShopProductDetails*>(component) == nullptr) continue;
            shopProductDetailsUi = engine::Handle<engine::Component>(component);
            break;
        }
        if (!shopProductDetailsUi) {
            engine::Debug::LogError("ShopUi: the details window template has no details window");
            // Otherwise each further call would add one more useless child to this window.
            engine::Object::Destroy(made);
            return;
        }
    }
    dynamic_cast<IShopProductDetails*>(shopProductDetailsUi.Get())->Show(productDesc);
}

void ShopUi::HandleTimedOfferExpired() {
    engine::Debug::Log("ShopUi: Timed Offer Expired, refreshing ui...");
    OnProductsListUpdated();
}

void ShopUi::OnProductsListUpdated() {
    UpdateTabs();
    // The active tab is asked for after UpdateTabs, so a change of tab made there is respected.
    // Its items are rebuilt last, once the tabs have been updated.
    if (ShopProductsTabUi* active = ActiveTab()) active->RefreshUiProducts();
}

void ShopUi::OnSubscribe() {
    TabbedWindow<ShopProductsTabUi>::OnSubscribe();
    Game::EventBus().Listen<TolvanEvent::OnShopProductsSet>(this, &ShopUi::OnProductsListUpdated);
    Game::EventBus().Listen<TolvanEvent::PrivateOffer>(this, &ShopUi::OnProductsListUpdated);
    Game::EventBus().Listen<TolvanEvent::OnEventOffersUpdate>(this, &ShopUi::OnProductsListUpdated);
}

void ShopUi::OnUnsubscribe() {
    // Each Listen in OnSubscribe needs its match here, with the same event and method. The base
    // comes last, the reverse of the order used when subscribing.
    Game::EventBus().Unlisten<TolvanEvent::OnShopProductsSet>(this, &ShopUi::OnProductsListUpdated);
    Game::EventBus().Unlisten<TolvanEvent::PrivateOffer>(this, &ShopUi::OnProductsListUpdated);
    Game::EventBus().Unlisten<TolvanEvent::OnEventOffersUpdate>(this, &ShopUi::OnProductsListUpdated);
    TabbedWindow<ShopProductsTabUi>::OnUnsubscribe();
}

}  // namespace tolvan
