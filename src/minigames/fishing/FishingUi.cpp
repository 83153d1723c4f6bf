/*
 * Runs one timed cast on the server clock. Init takes the bar time and window width from the spot,
 * draws a place for the window and starts the wait; Open then arms the tap after a short delay.
 * Update moves the marker and keeps the bar over the farmer. HandleOnClick compares the marker
 * with the window, reports the result to the spot and starts the routine that closes the bar. Init
 * has to succeed before Open, since a tap needs the spot it stores.
 */
#include "minigames/fishing/FishingUi.h"

#include <algorithm>
#include <cmath>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "minigames/fishing/FishableObjView.h"
#include "minigames/fishing/FishingScreenPosition.h"
#include "minigames/fishing/FishingSounds.h"
#include "net/time/ServerTime.h"
#include "production/harvesting/FishableObjDesc.h"

namespace tolvan {

void FishingUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        TolvanText::RegisterType();
        using U = FishingUi;
        engine::TypeRegistry::Register<U>("Tolvan.FishingUi")
            .Base<BaseUiElement>()
            .Field("progressSlider", &U::progressSlider)
            .Field("hitFeedbackContainer", &U::hitFeedbackContainer)
            .Field("hitText", &U::hitText)
            .Field("fullAreaRectTransform", &U::fullAreaRectTransform)
            .Field("hitAreaRectTransform", &U::hitAreaRectTransform)
            .Field("hitAreaOffset", &U::hitAreaOffset)
            .Field("hitAreaWidth", &U::hitAreaWidth)
            .Field("progressSliderSpeed", &U::progressSliderSpeed)
            .Field("clickTrigger", &U::clickTrigger)
            .Field("uiContainer", &U::uiContainer)
            .Field("BarOffsetFromGround", &U::BarOffsetFromGround);
        return true;
    }();
    (void)registered;
}

void FishingUi::OnCreate() {
    BaseUiElement::OnCreate();
    if (engine::Animator* own = gameObject()->GetComponent<engine::Animator>()) barAnimator = own;
}

// Init refuses a spot for which this is 0, since MarkerValue divides by the result. NaN, infinity,
// zero and negative times give 0, as does 0.0005 s; 1.5 s gives 1500.
std::int64_t FishingUi::SweepMs(float seconds) {
    if (!std::isfinite(seconds) || seconds * 1000.0f < 1.0f) return 0;
    return static_cast<std::int64_t>(seconds * 1000.0f);
}

float FishingUi::MarkerValue(std::int64_t elapsedMs, std::int64_t sweepMs) {
    if (sweepMs <= 0) return 0.0f;
    // A clock reading earlier than startTime counts as no time elapsed, which keeps the remainder,
    // and so the marker, from going negative.
    const std::int64_t t = std::max<std::int64_t>(elapsedMs, 0);
    const std::int64_t k = t / sweepMs;
    const float value = static_cast<float>(t % sweepMs) / static_cast<float>(sweepMs);
    // Odd sweeps run backwards. With 3000 ms a sweep, 4000 ms gives k = 1 and a value of 0.333, so
    // the marker stands at 0.667 on its way back to 0.
    return k % 2 == 1 ? 1.0f - value : value;
}

bool FishingUi::Init(FishableObjView* spot) {
    const FishableObjDesc* desc = spot != nullptr ? spot->ObjDesc() : nullptr;
    if (desc == nullptr) {
        engine::Debug::LogError("FishingUi: no fishing spot to time a cast on");
        return false;
    }
    if (SweepMs(desc->fullBarMoveTime) == 0) {
        engine::Debug::LogErrorFormat("FishingUi: fishing spot {} has a bar time of {} s, under a millisecond; no cast",
                                      desc->id, desc->fullBarMoveTime);
        return false;
    }
    obj = spot;
    hitAreaWidth = std::clamp(desc->perfectCastWindow, 0.0f, 1.0f);
    progressSliderSpeed = desc->fullBarMoveTime;
    // The upper bound keeps the whole window on the bar: with a width of 0.08, a draw of 0.97
    // becomes 0.92 and the window ends at 1. The width has to be clamped first, as one above 1
    // would push this bound below 0.
    hitAreaOffset = std::clamp(engine::Random::Value(), 0.0f, 1.0f - hitAreaWidth);
    ResetProgress();
    UpdateHitArea();
    isSliderStopped = true;
    readyToCast = false;
    if (engine::GameObject* container = uiContainer.Get()) container->SetActive(true);
    return true;
}

void FishingUi::ResetProgress() {
    startTime = ServerTime::GetCurrentServerTime();
    markerValue = 0.0f;
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(0.0f);
}

void FishingUi::UpdateHitArea() {
    engine::RectTransform* bar = fullAreaRectTransform.Get();
    engine::RectTransform* window = hitAreaRectTransform.Get();
    if (bar == nullptr || window == nullptr) return;
    const float width = bar->rect().width;
    // Width and offset are shares of the bar: on a bar 500 wide, 0.08 makes a window 40 wide and
    // an offset of 0.5 puts it 250 past the bar's anchored x.
    window->SetSizeDelta(engine::Vector2(width * hitAreaWidth, window->sizeDelta().y));
    window->SetAnchoredPosition(
        engine::Vector2(bar->anchoredPosition().x + width * hitAreaOffset, window->anchoredPosition().y));
}

void FishingUi::Open() {
    BaseUiElement::Open();
    SetBarTrigger("TriggerStart");
    // A bar opened again may still carry a listener or routines from last time. A pending
    // endRoutine would close the new opening early, and a pending armRoutine would add a second
    // listener.
    DisarmTap();
    if (armRoutine) armRoutine.Stop();
    if (endRoutine) endRoutine.Stop();
    armRoutine = StartCoroutine(ArmTapLater());
    BringToFront();
}

engine::Routine FishingUi::ArmTapLater() {
    // Presses that come after this delay but before the marker runs do reach HandleOnClick, which
    // drops them because readyToCast is still false.
    co_await engine::WaitForSecondsRealtime{ArmTapAfterSeconds};
    engine::EventTrigger* trigger = clickTrigger.Get();
    if (trigger == nullptr) co_return;
    trigger->Add(engine::EventTriggerType::PointerDown).AddListener([self = engine::Handle<FishingUi>(this)](auto&) {
        if (FishingUi* bar = self.Get()) bar->HandleOnClick();
    });
}

bool FishingUi::IsTapArmed() const {
    const engine::EventTrigger* trigger = clickTrigger.Get();
    if (trigger == nullptr) return false;
    return std::any_of(trigger->triggers.begin(), trigger->triggers.end(),
                       [](const auto& entry) { return entry.callback.listenerCount() > 0; });
}

void FishingUi::DisarmTap() {
    // The entries stay: the trigger may be running one of them right now.
    if (engine::EventTrigger* trigger = clickTrigger.Get())
        for (auto& entry : trigger->triggers) entry.callback.RemoveAllListeners();
}

void FishingUi::Update() {
    const std::int64_t now = ServerTime::GetCurrentServerTime();
    // Init set startTime to the start of the wait. Once that is over, ResetProgress moves it to
    // now, so the first sweep begins at 0 and not 800 ms in.
    if (!readyToCast && now - startTime >= WaitBeforeRunningMs) {
        ResetProgress();
        isSliderStopped = false;
        readyToCast = true;
    }
    UpdateScreenPosition();
    UpdateProgressBar();
}

void FishingUi::UpdateScreenPosition() {
    if (const FarmerView* me = Game::Me().Get()) PlaceOverWorldPoint(*transform(), me->Position(), HeightAboveFarmer);
}

void FishingUi::UpdateProgressBar() {
    if (isSliderStopped) return;
    markerValue = MarkerValue(ServerTime::GetCurrentServerTime() - startTime, SweepMs(progressSliderSpeed));
    if (engine::Slider* slider = progressSlider.Get()) slider->SetValue(markerValue);
}

void FishingUi::HandleOnClick() {
    if (!readyToCast) return;
    FishableObjView* spot = obj.Get();
    // The cast needs the farmer's fishing, which the server's word puts on it; until then
    // the bar keeps running and waits for a tap that counts.
    if (spot == nullptr || !spot->CanCast()) return;
    if (engine::GameObject* container = uiContainer.Get()) container->SetActive(false);
    isSliderStopped = true;
    readyToCast = false;
    // Judged on the marker as Update last set it, not on a new clock reading, so the result
    // matches what the bar showed.
    const bool isPerfect = IsPerfect(markerValue, hitAreaOffset, hitAreaWidth);
    // Disarmed before the spot hears of the cast, so another press cannot report a second one.
    DisarmTap();
    spot->CastingComplete(isPerfect);
    if (isPerfect) {
        FishingSounds::Play(&UiSounds::FishingPerfectJingle);
        if (TolvanText* text = hitText.Get()) text->SetLocalizedText(PerfectTextKey);
        SetBarTrigger("TriggerHitPerfect");
    } else {
        if (TolvanText* text = hitText.Get()) text->SetLocalizedText(GoodTextKey);
        SetBarTrigger("TriggerHit");
    }
    engine::Debug::Log(std::string("Fishing cast: ") + (isPerfect ? "perfect" : "good"));
    endRoutine = StartCoroutine(EndAfterTap());
}

engine::Routine FishingUi::EndAfterTap() {
    co_await engine::WaitForSecondsRealtime{EndAfterTapSeconds};
    SetBarTrigger("TriggerEnd");
    co_await engine::WaitForSecondsRealtime{CloseAfterEndSeconds};
    Close();
}

void FishingUi::Close() {
    DisarmTap();
    isSliderStopped = true;
    readyToCast = false;
    // Without this, an arming still waiting would add a listener to the closed bar.
    if (armRoutine) armRoutine.Stop();
    BaseUiElement::Close();
}

void FishingUi::SetBarTrigger(const char* trigger) const {
    if (engine::Animator* animator = barAnimator.Get()) animator->SetTrigger(trigger);
}

}  // namespace tolvan
