#include "economy/PrivateOffer.h"

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/records/PrivateOfferDesc.h"
#include "net/time/ServerTime.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void PrivateOffer::Update(const protocol::PrivateOfferResponseModule& response) {
    ActiveOffers = response.activeOffers;
    Game::EventBus().Post<TolvanEvent::PrivateOffer>();
}

std::optional<protocol::PrivateOfferModule> PrivateOffer::MostRecentOffer() const {
    const int64_t now = ServerTime::GetCurrentServerTime();
    std::optional<protocol::PrivateOfferModule> latest;
    int64_t latestEnd = 0;
    for (const protocol::PrivateOfferModule& offer : ActiveOffers) {
        const int64_t end = RecordExtensionMethods::EndTime(offer);
        if (now >= end) continue;
        if (!latest || end > latestEnd) {
            latest = offer;
            latestEnd = end;
        }
    }
    return latest;
}

std::optional<protocol::PrivateOfferModule> PrivateOffer::GetPrivateOfferModule(int32_t productDescId) const {
    for (const protocol::PrivateOfferModule& offer : ActiveOffers) {
        const auto desc = RecordExtensionMethods::PrivateOfferDesc(offer);
        if (desc != nullptr && desc->productDescId == productDescId) return offer;
    }
    return std::nullopt;
}

std::optional<float> PrivateOffer::FormerPrice(float storePrice, int32_t discount) {
    if (discount <= 0 || discount >= 100) return std::nullopt;
    return storePrice / (1.0f + static_cast<float>(discount) / -100.0f);
}

}  // namespace tolvan
