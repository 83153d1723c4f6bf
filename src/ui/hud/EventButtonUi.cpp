/*
 * Binds one button to one running event that has Experience. Setup rebuilds the binding on
 * creation and on each OnEventsUpdated: it picks the event, replaces the tap listener and sets the
 * text and icons. The ring follows later, through a delayed action that starts AnimateProgressBar.
 * Taps go to the hook behind OpenEventPass, which other code connects.
 */
#include "ui/hud/EventButtonUi.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "economy/Events.h"
#include "economy/IRewardFlights.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void EventButtonUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<EventButtonUi>("Tolvan.EventButtonUi")
            .Base<BaseUiElement>()
            .Field("button", &EventButtonUi::button)
            .Field("progressCircle", &EventButtonUi::progressCircle)
            .Field("icon", &EventButtonUi::icon)
            .Field("iconPremium", &EventButtonUi::iconPremium)
            .Field("level", &EventButtonUi::level)
            .Field("eventDisplayIndex", &EventButtonUi::eventDisplayIndex);
        return true;
    }();
    (void)registered;
}

// The hook is a function-local static, built on first use, so it can be connected during start-up
// whatever the order in which files are initialised.
std::function<void(const std::shared_ptr<RunningEvent>&)>& EventButtonUi::OpenEventPass() {
    static std::function<void(const std::shared_ptr<RunningEvent>&)> open;
    return open;
}

void EventButtonUi::OnCreate() {
    BaseUiElement::OnCreate();
    Setup();
    Game::EventBus().Listen<TolvanEvent::OnEventsUpdated>(this, &EventButtonUi::Setup);
}

void EventButtonUi::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::OnEventsUpdated>(this, &EventButtonUi::Setup);
    BaseUiElement::OnDestroy();
}

void EventButtonUi::Setup() {
    // Setup runs again with each events update. Without this clearing, a second run would leave
    // two listeners and one tap would open the pass twice.
    if (button) button->RemoveAllListeners();
    std::vector<std::shared_ptr<RunningEvent>> tracks;
    // The display index counts only events with Experience: if the second of three running events
    // has none, index 1 means the third.
    for (const auto& event : Game::Events().RunningEvents)
        if (event->Experience) tracks.push_back(event);
    if (eventDisplayIndex < 0 || static_cast<std::size_t>(eventDisplayIndex) >= tracks.size()) {
        gameObject()->SetActive(false);
        return;
    }
    const std::shared_ptr<RunningEvent> event = tracks[static_cast<std::size_t>(eventDisplayIndex)];
    UiManager* ui = Game::UI().Get();
    // A ring already within 0.001 of its target is left alone.
    if (progressCircle && ui != nullptr &&
        std::abs(progressCircle->fillAmount() - event->Experience->CurrentLevelProgress01()) > 0.001f) {
        ui->AddTimeDelayedAction(
            [self = engine::Handle<EventButtonUi>(this), event] {
                // The button may be gone once the delay has passed, and the event may have lost
                // its Experience. The progress is read afresh, so the ring runs to the value of
                // this moment; stopping the coroutines first keeps two runs from writing to the
                // same ring.
                EventButtonUi* button_ = self.Get();
                if (button_ == nullptr || !event->Experience) return;
                button_->StopAllCoroutines();
                button_->StartCoroutine(button_->AnimateProgressBar(event->Experience->CurrentLevelProgress01()));
            },
            ProgressDelaySeconds, true);
    }
    // The text is one less than Level(): a Level() of 4 shows "3".
    if (level) level->SetText(std::to_string(event->Level() - 1));
    if (icon) icon->gameObject()->SetActive(!event->IsPremium);
    if (iconPremium) iconPremium->gameObject()->SetActive(event->IsPremium);
    if (button) button->AddListener([self = engine::Handle<EventButtonUi>(this), event] {
            if (EventButtonUi* button_ = self.Get()) button_->OnClick(event);
        });
    // An earlier run may have hidden the object for want of an event, so a run that finds one
    // shows it again.
    gameObject()->SetActive(true);
}

engine::Routine EventButtonUi::AnimateProgressBar(float newValue) {
    if (animator && animator->HasParameter(AnimHashes::TriggerPulsate)) animator->SetTrigger(AnimHashes::TriggerPulsate);
    if (!progressCircle) co_return;
    // Above the new value a level was passed: the ring starts again from empty.
    const float start = progressCircle->fillAmount() > newValue ? 0.0f : progressCircle->fillAmount();
    for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime()) {
        // The cube makes the ring start slowly and finish fast. From 0.2 to 0.6, at t = 0.5 it
        // stands at 0.2 + 0.4 * 0.125 = 0.25.
        progressCircle->SetFillAmount(start + (newValue - start) * t * t * t);
        co_await engine::NextFrame{};
    }
    // The loop stops before t = 1 is drawn, so the exact target is written here.
    progressCircle->SetFillAmount(newValue);
}

void EventButtonUi::OnClick(const std::shared_ptr<RunningEvent>& runningEvent) {
    // Calling an empty std::function throws, so a tap does nothing until the hook is connected.
    if (OpenEventPass()) OpenEventPass()(runningEvent);
}

void EventButtonUi::HandleXpReward(const RewardData& rewardData, bool) {
    if (IRewardFlights* flights = IRewardFlights::Reach("EventButtonUi.HandleXpReward"))
        flights->SpawnFlyingRewardIcon(rewardData, transform()->position(), false, true, 1.0f, 1.2f, {});
}

}  // namespace tolvan
