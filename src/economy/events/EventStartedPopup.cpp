/*
 * Announces an event with texts and images handed in by the caller, and counts down to the end of
 * the first running event. Setup fills the widgets and picks that event, and Update rewrites the
 * countdown when its whole seconds change. With no running event the date text is left alone.
 */
#include "economy/events/EventStartedPopup.h"

#include "core/Game.h"
#include "economy/Events.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"

namespace tolvan {

void EventStartedPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<EventStartedPopup>("Tolvan.EventStartedPopup")
            .Base<BasePopup>()
            .Field("header", &EventStartedPopup::header)
            .Field("eventImage", &EventStartedPopup::eventImage)
            .Field("eventBackgroundImage", &EventStartedPopup::eventBackgroundImage)
            .Field("bodyText", &EventStartedPopup::bodyText)
            .Field("dateText", &EventStartedPopup::dateText)
            .Field("subText", &EventStartedPopup::subText)
            .Field("okayButton", &EventStartedPopup::okayButton);
        return true;
    }();
    (void)registered;
}

void EventStartedPopup::OnCreate() {
    BasePopup::OnCreate();
    // Both buttons share this listener, which finds the popup through a handle at the tap.
    const auto close = [self = engine::Handle<EventStartedPopup>(this)] {
        if (EventStartedPopup* popup = self.Get()) popup->Close();
    };
    if (header && header->CloseButton) header->CloseButton->AddListener(close);
    if (okayButton) okayButton->AddListener(close);
    if (okayButton && okayButton->TextComponent)
        okayButton->TextComponent->SetLocalizedText("events.popup.eventended.button.confirm");
}

void EventStartedPopup::Setup(engine::SpriteRef eventStartSprite, engine::SpriteRef eventStartBackgroundSprite,
                              const std::string& headerText, const std::string& bodyText_,
                              const std::string& subText_, bool isAboutToEnd) {
    if (eventImage) eventImage->SetSprite(std::move(eventStartSprite));
    if (eventBackgroundImage) eventBackgroundImage->SetSprite(std::move(eventStartBackgroundSprite));
    isEventAboutToEnd = isAboutToEnd;
    // Hiding the date also stops the countdown from being written, since Update checks that the
    // text is active.
    if (dateText) dateText->gameObject()->SetActive(!isEventAboutToEnd);
    if (header && header->HeaderText) header->HeaderText->SetText(headerText);
    if (bodyText) bodyText->SetText(bodyText_);
    if (subText) subText->SetText(subText_);
    if (okayButton && okayButton->TextComponent)
        okayButton->TextComponent->SetLocalizedText("events.popup.eventended.button.confirm");
    const auto& events = Game::Events().RunningEvents;
    // Taken once per set-up, so the countdown stays with this event even if the list changes
    // later.
    runningEvent = events.empty() ? nullptr : events.front();
    // Clears the last shown value, so a reused popup does not compare against the previous event's
    // countdown.
    lastTimeLeftSeconds = -1;
}

void EventStartedPopup::Update() {
    BasePopup::Update();
    if (runningEvent == nullptr) return;
    // Times are in milliseconds: 90500 left gives 90 seconds, which goes to the formatter as
    // 90000. Frames within the same second return early and format nothing.
    const int64_t seconds = (runningEvent->EndTime - ServerTime::GetCurrentServerTime()) / 1000;
    if (seconds == lastTimeLeftSeconds) return;
    lastTimeLeftSeconds = seconds;
    if (dateText && dateText->gameObject()->activeSelf())
        dateText->SetText(TimeFormatter::FormatTimeString(seconds * 1000, true));
}

}  // namespace tolvan
