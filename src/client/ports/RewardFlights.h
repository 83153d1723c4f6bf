#pragma once

// Reward icons flying to the head-up display's currency bars.

#include "economy/IRewardFlights.h"

namespace tolvan {

class RewardFlights final : public IRewardFlights {
public:
    void FlyToCurrencyBar(const CurrencyDesc& currency, int32_t amount, int32_t effectDescId, int32_t sourceObjectId,
                          int slotIndex) override;
};

}  // namespace tolvan
