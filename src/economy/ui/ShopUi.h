#pragma once

// The shop window: one tab per shop type, each filling the layout container of its layout
// with the products the server offers. Other windows open it on the tab that sells what the
// player lacks.

#include <cstdint>

#include "economy/records/ShopType.h"
#include "economy/ui/ShopProductsTabUi.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/TabbedWindow.h"

namespace tolvan {

class Price;
class ProductDesc;

class ShopUi : public TabbedWindow<ShopProductsTabUi> {
public:
    static constexpr int32_t EnergyCurrencyDescId = 130022;

    // The tab to open on; kept between openings.
    static inline ShopType currentShopType = ShopType::Gems;

    // The buy buttons the product items copy.
    engine::Template RealCurrencyButton;
    engine::Template GameCurrencyButton;
    engine::Handle<engine::Transform> productsLayoutParentHorizontal;
    engine::Handle<engine::Transform> productsLayoutParentGrid;
    // The details window (a ShopProductDetailsUi), made on first use as a child of this
    // window and kept.
    engine::Template shopProductDetailsUiTemplate;
    engine::Handle<engine::Component> shopProductDetailsUi;

    // Registers "Tolvan.ShopUi" and the types of its tabs and items (once).
    static void RegisterType();

    // The tab that sells the currency (coins 50001, gems 50002, energy 130022); another id
    // is logged and opens nothing.
    static void OpenTab(int32_t currencyId);
    static void OpenTab(ShopType shopType);
    static void PreselectTab(ShopType shopType) { currentShopType = shopType; }
    static bool IsCurrencyShopAvailable(int32_t currencyDescId);
    // The first coins or gems entry the wallet cannot pay on its own; false (and -1) when
    // there is none or the wallet can pay the whole price.
    static bool ShowCurrencyShopForUnaffordablePrice(const Price& price, int32_t& currencyId);
    // A deep link's shop: queued among the popups on that tab once the server's products are
    // there (at once when they are); a second link before they come replaces the first.
    static void QueueTab(ShopType shopType);
    // The open shop window, if there is one.
    static ShopUi* Shown();

    void Open() override;
    void Close() override;
    bool BringUpperRightHudMenuToFront() const override { return true; }

    engine::Toggle* GetCurrentTabToggle() override;
    bool ShouldPreselectTab(ShopProductsTabUi& tab) override;
    void InitializeTab(ShopProductsTabUi& tab) override;

    // Shows the product in the details window; logged when the template makes none.
    void ShowProductDetails(const ProductDesc& productDesc);

    // A timed offer ran out: the tabs are refreshed as on a new product list.
    void HandleTimedOfferExpired();
    void OnProductsListUpdated();

    using TabbedWindow<ShopProductsTabUi>::PreselectTab;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace tolvan
