#pragma once

// One currency of the head-up display's currency row: icon, amount and buy button. A rise
// counts up in steps; a fall shows at once.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class CurrencyDesc;
class CurrenciesUi;
class TolvanButton;

class CurrencyBarUi : public BaseUi {
public:
    engine::Handle<engine::Image> currencyIcon;
    engine::Handle<engine::Text> currencyAmount;
    engine::Handle<TolvanButton> currencyBuyBtn;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    // Kept for templates that place a timer beside the amount; nothing drives it.
    engine::Handle<engine::Transform> regenerationTimerContainer;
    // Seconds of one count-up step, and the change up to which a step counts linearly.
    float AnimationDuration = 1.0f;
    int AnimationUseLinearBelow = 10;

    std::shared_ptr<const ::tolvan::CurrencyDesc> CurrencyDesc;
    engine::Color AmountDefaultColor = engine::Color::white;

    static void RegisterType();

    void Update() override;
    void OnDestroy() override;

    void SetupCurrency(std::shared_ptr<const ::tolvan::CurrencyDesc> desc, int amount);
    void UpdateCurrencyAmount(int amount, bool destroyOnComplete);
    // Writes the counter's value into the text.
    void UpdateCurrencyAmount();
    void SetAmountColor(const engine::Color& color);
    void ShowBuyButton(bool show);
    void BuyCurrency();
    // Leaves the layout at once, fades out, and is destroyed 0.3 s later.
    void VanishAndDestroy();
    void PlayShowAnim();
    void PlayVanishAnim();
    void SetCurrencyUi(CurrenciesUi* owner);
    int DescId() const;
    int LastAmount() const { return lastAmount; }
    const AnimatedCounter* Counter() const { return currencyCounter ? &*currencyCounter : nullptr; }

    static constexpr float FadeSeconds = 0.3f;

private:
    void Fade(float to);
    void SubscribeVanishOnFinish();

    std::optional<AnimatedCounter> currencyCounter;
    engine::Handle<engine::Animator> wobbleAnimator;
    int lastAmount = 0;
    int runningTweenDescrId = -1;
    engine::Handle<CurrenciesUi> currenciesUi;
    bool isInitialized = false;
    bool vanishing = false;
    // The wobble state's hash, shared by all bars and computed once.
    static std::int32_t addResourceHash;
    Delegate<> vanishOnFinish;
};

}  // namespace tolvan
