#pragma once

#include <vector>

#include "protocol/PrivateOfferResponseModule.h"

namespace tolvan {

// The private offers the server made to this player.
class PrivateOffer {
public:
    PrivateOffer() = default;

    // Replaces the active offers and posts `PrivateOffer`.
    void Update(const protocol::PrivateOfferResponseModule& response);

    std::vector<protocol::PrivateOfferModule> ActiveOffers;
};

}  // namespace tolvan
