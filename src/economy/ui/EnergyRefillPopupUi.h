#pragma once

// Refills the energy bar to its maximum: free while free refills last, otherwise for the
// premium-currency value of the missing energy. Not a window of the stack.

#include <memory>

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
    engine::Color CanAffordColor{0x17 / 255.0f, 0x33 / 255.0f, 0x57 / 255.0f, 1.0f};
    engine::Color CantAffordColor{1.0f, 0x64 / 255.0f, 0.0f, 1.0f};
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
