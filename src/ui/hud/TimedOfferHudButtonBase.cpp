/*
 * Shows or hides a timed-offer button and refreshes its label until the end time that the derived
 * class supplies. Start and the shop event both run HandleOnDataUpdate, which drops the old
 * countdown, decides on visibility and starts anew. OnEnableUi shares endTime and updateTimer with
 * it, and both test the timer before starting, so that two countdowns do not run side by side.
 */
#include "ui/hud/TimedOfferHudButtonBase.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/ui/ShopUi.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "ui/kernel/UiManager.h"
#include "world/views/SceneView.h"

namespace tolvan {

void TimedOfferHudButtonBase::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<TimedOfferHudButtonBase>("Tolvan.TimedOfferHudButtonBase")
            .Base<BaseUi>()
            .Field("timerLabel", &TimedOfferHudButtonBase::timerLabel)
            .Field("button", &TimedOfferHudButtonBase::button);
        return true;
    }();
    (void)registered;
}

void TimedOfferHudButtonBase::Awake() {
    // The listener holds a handle instead of this: a tap that comes after the object is gone finds
    // null and does nothing, so OnDestroy has no listener to remove.
    if (button) button->AddListener([self = engine::Handle<TimedOfferHudButtonBase>(this)] {
            if (TimedOfferHudButtonBase* hud = self.Get()) hud->OnClick();
        });
    Game::EventBus().Listen<TolvanEvent::OnShopUiTrigger>(this, &TimedOfferHudButtonBase::HandleOnDataUpdate);
}

void TimedOfferHudButtonBase::Start() { HandleOnDataUpdate(); }

void TimedOfferHudButtonBase::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::OnShopUiTrigger>(this, &TimedOfferHudButtonBase::HandleOnDataUpdate);
}

bool TimedOfferHudButtonBase::IsButtonActive() const {
    const SceneView* scene = Game::GameLevel().Get();
    if (scene != nullptr && scene->IsFriendsFarm()) return false;
    const ShopUi* shop = ShopUi::Shown();
    // A shop that is already closing counts as gone, so the button may return before the shop has
    // disappeared.
    return shop == nullptr || shop->IsClosing;
}

void TimedOfferHudButtonBase::HandleOnDataUpdate() {
    const bool active = IsButtonActive();
    if (updateTimer.IsRunning()) StopCoroutine(updateTimer);
    updateTimer = {};
    // Must be set before Show: enabling the object can run OnEnableUi at once, which starts the
    // countdown from this value.
    if (active) endTime = GetEndTime();
    Show(active);
    // Showing may have started the countdown already (OnEnableUi).
    if (active && !updateTimer.IsRunning()) updateTimer = StartCoroutine(Countdown());
}

// A hidden menu stops the countdown with its objects; shown again, the button counts on.
void TimedOfferHudButtonBase::OnEnableUi() {
    if (endTime > 0 && !updateTimer.IsRunning()) updateTimer = StartCoroutine(Countdown());
}

// The bus subscriptions are made at creation, not on enable, so a hidden button still hears
// what shows it again.
void TimedOfferHudButtonBase::Show(bool shown) {
    if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

engine::Routine TimedOfferHudButtonBase::Countdown() {
    while (true) {
        // Taken afresh from the server clock on each pass, so late ticks do not add up: with
        // endTime 1000 and a server time of 940 the label gets 60 seconds, and at 1000 the button
        // hides.
        const int64_t remaining = endTime - ServerTime::GetCurrentServerTime();
        if (remaining <= 0) {
            Show(false);
            co_return;
        }
        if (timerLabel) timerLabel->SetText(TimeFormatter::FormatTimeString(remaining, false));
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

}  // namespace tolvan
