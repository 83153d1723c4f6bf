#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "protocol/PrivateOfferResponseModule.h"

namespace tolvan {

// The private offers the server made to this player, and which of their popups have shown
// in this run of the app: each offer's popup shows at most once a run, however often the
// server repeats the offer.
class PrivateOffer {
public:
    PrivateOffer() = default;

    // Replaces the current offers, queues the popup of each one not queued or shown yet for
    // when the store is ready, and posts `PrivateOffer`.
    void Update(const protocol::PrivateOfferResponseModule& response);

    // The current offers that still run (server time before their end), in list order.
    std::vector<protocol::PrivateOfferModule> ActiveOffers() const;
    // Of the offers that still run, the one ending last (the first on equal times).
    std::optional<protocol::PrivateOfferModule> MostRecentOffer() const;
    bool HasAnyOfferActive() const { return MostRecentOffer().has_value(); }
    // The first listed offer (ended ones too) of that product.
    std::optional<protocol::PrivateOfferModule> GetPrivateOfferModule(int32_t productDescId) const;

    // What the product cost before its discount in percent: the store price ÷ (1 − d/100).
    // Only a discount strictly between 0 and 100 has a former price: at 100 the division
    // has no result, above it the price would turn negative, and below 1 nothing was taken
    // off.
    static std::optional<float> FormerPrice(float storePrice, int32_t discount);

    std::vector<protocol::PrivateOfferModule> currentOffers;
    std::set<int32_t> queuedOffers;
    std::set<int32_t> sessionOffers;

private:
    void QueuePopup(const protocol::PrivateOfferModule& offer);
};

}  // namespace tolvan
