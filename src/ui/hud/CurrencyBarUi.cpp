/*
 * Shows one currency's balance and animates its changes. SetupCurrency must come first, as it
 * creates the counter that the other steps rely on. Rises are handed to the counter as packages,
 * which Update advances and writes into the text, while falls are written at once. Removal goes
 * through VanishAndDestroy, whether the owner, a finished count or a delayed action asks for it.
 */
#include "ui/hud/CurrencyBarUi.h"

#include <string>

#include "core/Game.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/Wallet.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/hud/CurrenciesUi.h"
#include "economy/ui/ShopUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

std::int32_t CurrencyBarUi::addResourceHash = engine::Animator::StringToHash("AddResource");

void CurrencyBarUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<CurrencyBarUi>("Tolvan.CurrencyBarUi")
            .Base<BaseUi>()
            .Field("currencyIcon", &CurrencyBarUi::currencyIcon)
            .Field("currencyAmount", &CurrencyBarUi::currencyAmount)
            .Field("currencyBuyBtn", &CurrencyBarUi::currencyBuyBtn)
            .Field("canvasGroup", &CurrencyBarUi::canvasGroup)
            .Field("regenerationTimerContainer", &CurrencyBarUi::regenerationTimerContainer)
            .Field("AnimationDuration", &CurrencyBarUi::AnimationDuration)
            .Field("AnimationUseLinearBelow", &CurrencyBarUi::AnimationUseLinearBelow);
        return true;
    }();
    (void)registered;
}

// Gives 0 while no currency is set.
int CurrencyBarUi::DescId() const { return CurrencyDesc != nullptr ? CurrencyDesc->id : 0; }

void CurrencyBarUi::Update() {
    if (!currencyCounter) return;
    const engine::Handle<CurrencyBarUi> self(this);
    currencyCounter->Update();
    // The last step's end may have vanished the bar.
    if (self && currencyCounter->ValueChangedSinceLastUpdate) UpdateCurrencyAmount();
}

void CurrencyBarUi::OnDestroy() {
    if (currencyCounter && vanishOnFinish) currencyCounter->OnCounterFinished.Unsubscribe(vanishOnFinish);
    // An id of -1 means that no fade was ever started.
    if (runningTweenDescrId != -1) engine::TweenManager::Cancel(runningTweenDescrId);
}

// May be called again on the same bar: the first-time block is skipped, and the icon, amount and
// counter start afresh.
void CurrencyBarUi::SetupCurrency(std::shared_ptr<const ::tolvan::CurrencyDesc> desc, int amount) {
    if (!isInitialized) {
        // Added once only; a listener for each setup would open the shop several times on one tap.
        if (currencyBuyBtn) currencyBuyBtn->AddListener(Delegate<>(this, &CurrencyBarUi::BuyCurrency));
        lastAmount = 0;
        currencyCounter.emplace(AnimationDuration, AnimationUseLinearBelow);
        wobbleAnimator = GetComponent<engine::Animator>();
        // Read before SetAmountColor can tint the text, since CurrenciesUi returns to this colour
        // when it clears its marks.
        if (currencyAmount) AmountDefaultColor = currencyAmount->color();
        isInitialized = true;
    }
    if (currencyIcon && desc != nullptr) currencyIcon->SetSprite(desc->Icon);
    CurrencyDesc = std::move(desc);
    if (currencyAmount) currencyAmount->SetText(std::to_string(amount));
    currencyCounter->ResetCounter(amount);
    lastAmount = amount;
    const int id = DescId();
    ShowBuyButton(id == Wallet::SoftCurrencyDescId || id == Wallet::HardCurrencyDescId);
}

void CurrencyBarUi::UpdateCurrencyAmount(int amount, bool destroyOnComplete) {
    if (!currencyCounter) {
        engine::Debug::LogError("CurrencyBarUi: amount given before the bar was set up");
        return;
    }
    // The difference is taken from the last target, not from the number on screen. If the bar is
    // still counting from 100 to 120 when 150 arrives, a package of 30 is added and the count ends
    // at 150.
    const int delta = amount - lastAmount;
    lastAmount = amount;
    if (delta > 0) {
        currencyCounter->AddPackage(CounterPackage(delta));
        if (destroyOnComplete) SubscribeVanishOnFinish();
        if (wobbleAnimator) wobbleAnimator->Play(addResourceHash, 0, 0.0f);
        return;
    }
    // A fall or an unchanged amount sets the counter directly instead of counting.
    currencyCounter->ResetCounter(amount);
    UpdateCurrencyAmount();
    if (destroyOnComplete && Game::UI()) {
        // No count will finish here to trigger the removal, so a timer leaves the new balance
        // readable for three seconds.
        Game::UI()->AddTimeDelayedAction(
            [self = engine::Handle<CurrencyBarUi>(this)] {
                if (CurrencyBarUi* bar = self.Get()) bar->VanishAndDestroy();
            },
            3.0f, true);
    }
}

// Subscribes once however many rises arrive. The delegate is kept because unsubscribing needs it
// again.
void CurrencyBarUi::SubscribeVanishOnFinish() {
    if (vanishOnFinish) return;
    vanishOnFinish = Delegate<>(this, &CurrencyBarUi::VanishAndDestroy);
    currencyCounter->OnCounterFinished.Subscribe(vanishOnFinish);
}

void CurrencyBarUi::UpdateCurrencyAmount() {
    if (currencyAmount && currencyCounter) currencyAmount->SetText(std::to_string(currencyCounter->CurrentValue));
}

void CurrencyBarUi::SetAmountColor(const engine::Color& color) {
    if (currencyAmount) currencyAmount->SetColor(color);
}

void CurrencyBarUi::ShowBuyButton(bool show) {
    if (currencyBuyBtn) currencyBuyBtn->gameObject()->SetActive(show);
}

void CurrencyBarUi::BuyCurrency() { ShopUi::OpenTab(DescId()); }

void CurrencyBarUi::VanishAndDestroy() {
    // Several paths can ask for removal, such as a finished count and an owner's drop; only the
    // first one acts.
    if (vanishing) return;
    vanishing = true;
    if (currencyCounter && vanishOnFinish) currencyCounter->OnCounterFinished.Unsubscribe(vanishOnFinish);
    CurrenciesUi* owner = currenciesUi.Get();
    engine::Transform* graveyard =
        owner != nullptr && owner->CurrencyBarGraveyard ? owner->CurrencyBarGraveyard->transform() : nullptr;
    // Leaving the row now lets the other bars close up during the fade. Without an owner or a
    // graveyard the bar simply has no parent.
    transform()->SetParent(graveyard, true);
    PlayVanishAnim();
    // Destruction waits exactly as long as the fade lasts.
    engine::Object::Destroy(gameObject(), FadeSeconds);
}

void CurrencyBarUi::PlayShowAnim() { Fade(1.0f); }
void CurrencyBarUi::PlayVanishAnim() { Fade(0.0f); }

void CurrencyBarUi::Fade(float to) {
    if (!canvasGroup) return;
    // A bar told to vanish while still fading in must stop the first tween, or both would drive
    // the same alpha.
    if (runningTweenDescrId != -1) engine::TweenManager::Cancel(runningTweenDescrId);
    // Ignoring the time scale lets the fade run even when game time is slowed or stopped.
    runningTweenDescrId = engine::TweenManager::Alpha(canvasGroup.Get(), to, FadeSeconds).SetIgnoreTimeScale(true).id();
}

void CurrencyBarUi::SetCurrencyUi(CurrenciesUi* owner) { currenciesUi = owner; }

}  // namespace tolvan
