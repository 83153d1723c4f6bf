/*
 * Holds the server's latest list of private offers and queues a popup for those not yet queued or
 * shown. An offer's id enters queuedOffers in Update and moves to sessionOffers in the callback
 * handed to the window queue, so the two sets together tell Update what to skip. Ended offers stay
 * in the list until the next Update; ActiveOffers and MostRecentOffer filter them out by server
 * time at each call.
 */
#include "economy/PrivateOffer.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/IEventWindows.h"
#include "economy/Payment.h"
#include "economy/records/PrivateOfferDesc.h"
#include "net/time/ServerTime.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void PrivateOffer::Update(const protocol::PrivateOfferResponseModule& response) {
    currentOffers.assign(response.activeOffers.begin(), response.activeOffers.end());
    for (const protocol::PrivateOfferModule& offer : currentOffers) {
        if (queuedOffers.contains(offer.descId) || sessionOffers.contains(offer.descId)) continue;
        // Marked before queueing, so a second entry with the same id in this very list is skipped
        // as well.
        queuedOffers.insert(offer.descId);
        QueuePopup(offer);
    }
    Game::EventBus().Post<TolvanEvent::PrivateOffer>();
}

void PrivateOffer::QueuePopup(const protocol::PrivateOfferModule& offer) {
    // The offer is captured by value: the handler may run after a later Update has replaced
    // currentOffers, which would leave a reference dangling.
    Game::Payment().IsReady.AddHandler([this, offer] {
        IEventWindows* windows = IEventWindows::Reach("PrivateOffer.Update");
        if (windows == nullptr) return;
        // Shown is counted when the popup shows, not when it is queued.
        windows->QueuePrivateOffer(offer, [this, id = offer.descId] {
            sessionOffers.insert(id);
            queuedOffers.erase(id);
        });
    });
}

std::vector<protocol::PrivateOfferModule> PrivateOffer::ActiveOffers() const {
    const int64_t now = ServerTime::GetCurrentServerTime();
    std::vector<protocol::PrivateOfferModule> active;
    for (const protocol::PrivateOfferModule& offer : currentOffers)
        if (now < RecordExtensionMethods::EndTime(offer)) active.push_back(offer);
    return active;
}

std::optional<protocol::PrivateOfferModule> PrivateOffer::MostRecentOffer() const {
    std::optional<protocol::PrivateOfferModule> latest;
    int64_t latestEnd = 0;
    for (const protocol::PrivateOfferModule& offer : ActiveOffers()) {
        const int64_t end = RecordExtensionMethods::EndTime(offer);
        // The first offer is taken whatever its end time, so the starting 0 in latestEnd never
        // decides.
        if (!latest || end > latestEnd) {
            latest = offer;
            latestEnd = end;
        }
    }
    return latest;
}

std::optional<protocol::PrivateOfferModule> PrivateOffer::GetPrivateOfferModule(int32_t productDescId) const {
    for (const protocol::PrivateOfferModule& offer : currentOffers) {
        const auto desc = RecordExtensionMethods::PrivateOfferDesc(offer);
        if (desc != nullptr && desc->productDescId == productDescId) return offer;
    }
    return std::nullopt;
}

std::optional<float> PrivateOffer::FormerPrice(float storePrice, int32_t discount) {
    if (discount <= 0 || discount >= 100) return std::nullopt;
    // A store price of 7.5 at 25 percent off gives 7.5 / 0.75 = 10.
    return storePrice / (1.0f + static_cast<float>(discount) / -100.0f);
}

}  // namespace tolvan
