#pragma once

// The icons of a granted reward flying from where it came from to the head-up display. The
// client implements it on the flying icons and the currency bars (client/RewardFlights) and
// installs it at start-up (client/InstallPorts).

#include <cstdint>

#include "core/Port.h"

namespace tolvan {

class CurrencyDesc;

class IRewardFlights : public Port<IRewardFlights> {
public:
    static constexpr const char* PortName = "IRewardFlights";

    virtual ~IRewardFlights() = default;

    // Flies `amount` of `currency` to its bar from the reward's source: the slot
    // `slotIndex` of the open reward window, else the object `sourceObjectId` (-1: none),
    // else the player. Nothing without a bar for it or for a non-positive amount.
    // `effectDescId` is the record of the flight's effect; -1 for the default one.
    virtual void FlyToCurrencyBar(const CurrencyDesc& currency, int32_t amount, int32_t effectDescId,
                                  int32_t sourceObjectId, int slotIndex) = 0;
};

}  // namespace tolvan
