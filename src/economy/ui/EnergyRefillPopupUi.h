#pragma once

// Refills the energy bar to its maximum: free while free refills last, otherwise for the
// premium-currency value of the missing energy. Not a window of the stack.

#include <memory>

#include "core/util/ColorUtils.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUiElement.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class EnergyDesc;

class EnergyRefillPopupUi : public BaseUiElement {
public:
    engine::Handle<ButtonBuy> btnBuy;
    // Written by the energy panel.
    engine::Handle<TolvanText> timerText;
    engine::Handle<TolvanText> amountText;
    engine::Handle<engine::GameObject> gemIconOnButton;
    std::shared_ptr<const EnergyDesc> energyDesc;
    engine::Color CanAffordColor = ColorUtils::FromHexString("#173357FF");
    engine::Color CantAffordColor = ColorUtils::FromHexString("#FF6400FF");
    int amountToRefill = 0;
    int price = 0;

    // Registers "Tolvan.EnergyRefillPopupUi" (once).
    static void RegisterType();

    void UpdatePrice();
    void Open() override;

protected:
    void OnCreate() override;

private:
    void Refill();
    void UpdatePriceColor();
};

}  // namespace tolvan
