#include "economy/PrivateOffer.h"

#include "core/events/EventBus.h"
#include "core/Game.h"

namespace tolvan {

void PrivateOffer::Update(const protocol::PrivateOfferResponseModule& response) {
    ActiveOffers = response.activeOffers;
    Game::EventBus().Post<TolvanEvent::PrivateOffer>();
}

}  // namespace tolvan
