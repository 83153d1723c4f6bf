#pragma once

// The shop window, reached on the tab that sells what the player lacks. Its offers come
// with the shop's own window; here it opens on a tab, which the purchase flows need.

#include <cstdint>

#include "economy/records/ShopType.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class Price;

class ShopUi : public BaseWindow {
public:
    static constexpr int32_t EnergyCurrencyDescId = 130022;

    // The tab to show.
    static inline ShopType currentShopType = ShopType::Gems;

    engine::Handle<PopupHeader> header;
    // Names the tab shown.
    engine::Handle<TolvanText> tabText;

    // Registers "Tolvan.ShopUi" (once).
    static void RegisterType();

    // The tab that sells the currency (coins 50001, gems 50002, energy 130022); another id
    // is logged and opens nothing.
    static void OpenTab(int32_t currencyId);
    static void OpenTab(ShopType shopType);
    // The first coins or gems entry the wallet cannot pay on its own; false (and -1) when
    // there is none or the wallet can pay the whole price.
    static bool ShowCurrencyShopForUnaffordablePrice(const Price& price, int32_t& currencyId);

    void Open() override;

protected:
    void OnCreate() override;
};

}  // namespace tolvan
