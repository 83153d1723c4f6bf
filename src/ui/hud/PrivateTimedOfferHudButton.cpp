/*
 * Ties a timed-offer button to the private offers and leaves the general behaviour to its base
 * class. Both events it listens to run the inherited HandleOnDataUpdate, while IsButtonActive and
 * GetEndTime read the offer state afresh on each call.
 */
#include "ui/hud/PrivateTimedOfferHudButton.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/Events.h"
#include "economy/PrivateOffer.h"
#include "economy/ui/ShopUi.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void PrivateTimedOfferHudButton::RegisterType() {
    static const bool registered = [] {
        TimedOfferHudButtonBase::RegisterType();
        engine::TypeRegistry::Register<PrivateTimedOfferHudButton>("Tolvan.PrivateTimedOfferHudButton")
            .Base<TimedOfferHudButtonBase>();
        return true;
    }();
    (void)registered;
}

void PrivateTimedOfferHudButton::Awake() {
    TimedOfferHudButtonBase::Awake();
    Game::EventBus().Listen<TolvanEvent::PrivateOffer>(this, &PrivateTimedOfferHudButton::HandleOnDataUpdate);
    // Event offers are listened to as well because IsButtonActive depends on them: an event offer
    // that becomes available hides this button, even though no private offer has changed.
    Game::EventBus().Listen<TolvanEvent::OnEventOffersUpdate>(this, &PrivateTimedOfferHudButton::HandleOnDataUpdate);
}

void PrivateTimedOfferHudButton::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::PrivateOffer>(this, &PrivateTimedOfferHudButton::HandleOnDataUpdate);
    Game::EventBus().Unlisten<TolvanEvent::OnEventOffersUpdate>(this, &PrivateTimedOfferHudButton::HandleOnDataUpdate);
    TimedOfferHudButtonBase::OnDestroy();
}

// The base's own condition comes first; after it at least one private offer must run and no event
// offer may be available.
bool PrivateTimedOfferHudButton::IsButtonActive() const {
    return TimedOfferHudButtonBase::IsButtonActive() && Game::PrivateOffer().HasAnyOfferActive() &&
           !Game::Events().HasAnyOfferAvailable();
}

void PrivateTimedOfferHudButton::OnClick() { ShopUi::OpenTab(ShopType::PrivateOffer); }

// Yields 0 when there is no offer to count down to.
int64_t PrivateTimedOfferHudButton::GetEndTime() const {
    const auto offer = Game::PrivateOffer().MostRecentOffer();
    return offer ? RecordExtensionMethods::EndTime(*offer) : 0;
}

}  // namespace tolvan
