#pragma once

// The button on a construction bubble that finishes the timer at once for premium
// currency. Its price shows in the colour of whether the player can pay it; a press the
// player cannot pay leads to the shop instead.

#include <cstdint>
#include <functional>

#include "core/util/ColorUtils.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ConstructionBubbleBuyUi : public BaseUi {
public:
    engine::Handle<TolvanButton> BuyButton;
    engine::Handle<TolvanText> BuyPriceText;
    engine::Color CanAffordColor = ColorUtils::FromHexString("#173357FF");
    engine::Color CantAffordColor = ColorUtils::FromHexString("#FF6400FF");
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Animator> buttonAnimator;
    std::function<void(int32_t)> OnBuyPressed;

    // Registers "Tolvan.ConstructionBubbleBuyUi" (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

    void SetPrice(int32_t newPrice);
    int32_t GetPrice() const { return price; }
    void SetTextColor(const engine::Color& color);
    void OnWalletChanged();
    void Show();
    void Hide();
    void RequestBuy();
    bool IsShown() const { return isShown; }

private:
    bool CanAfford(int32_t amount) const;

    bool isShown = false;
    int32_t price = 0;
};

}  // namespace tolvan
