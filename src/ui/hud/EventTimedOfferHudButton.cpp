/*
 * Ties the general timed-offer button to the running events. Each OnEventOffersUpdate runs the
 * inherited HandleOnDataUpdate, and the overrides supply the event-specific visibility, tap and
 * end time.
 */
#include "ui/hud/EventTimedOfferHudButton.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/Events.h"
#include "economy/ui/ShopUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void EventTimedOfferHudButton::RegisterType() {
    static const bool registered = [] {
        TimedOfferHudButtonBase::RegisterType();
        engine::TypeRegistry::Register<EventTimedOfferHudButton>("Tolvan.EventTimedOfferHudButton")
            .Base<TimedOfferHudButtonBase>();
        return true;
    }();
    (void)registered;
}

void EventTimedOfferHudButton::Awake() {
    TimedOfferHudButtonBase::Awake();
    Game::EventBus().Listen<TolvanEvent::OnEventOffersUpdate>(this, &EventTimedOfferHudButton::HandleOnDataUpdate);
}

void EventTimedOfferHudButton::OnDestroy() {
    // Undoes Awake's subscription before the base class is torn down, so no offer update can reach
    // a button that is partly taken apart.
    Game::EventBus().Unlisten<TolvanEvent::OnEventOffersUpdate>(this, &EventTimedOfferHudButton::HandleOnDataUpdate);
    TimedOfferHudButtonBase::OnDestroy();
}

bool EventTimedOfferHudButton::IsButtonActive() const {
    // Narrows the base condition: both must hold, and the events are asked only when the base has
    // already agreed.
    return TimedOfferHudButtonBase::IsButtonActive() && Game::Events().HasAnyOfferAvailable();
}

void EventTimedOfferHudButton::OnClick() { ShopUi::OpenTab(ShopType::Event); }

int64_t EventTimedOfferHudButton::GetEndTime() const { return Game::Events().MostRecentEventOfferTime(); }

}  // namespace tolvan
