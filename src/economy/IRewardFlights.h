#pragma once

// The icons of a granted reward flying from where it came from to the head-up display, and
// the short buff effect on the own farmer. The client implements it on the flying icons,
// the currency bars, the energy panel and the level bar (client/RewardFlights) and installs
// it at start-up (client/InstallPorts).

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Port.h"
#include "engine/math/Math.h"

namespace tolvan {

class CurrencyDesc;
class RewardData;

namespace engine {
class Template;
}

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
    // Energy rewards go to the energy panel, experience rewards to the player's level bar,
    // once both panels exist; before that the rewards are logged and dropped (the state
    // they stand for arrives in its own messages).
    virtual void HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) = 0;
    // Flies the reward's icon from its source to `destination` (a point on the screen);
    // `onComplete` runs once, when the last icon has landed.
    virtual void SpawnFlyingRewardIcon(const RewardData& reward, engine::Vector3 destination, bool splitAmount,
                                       bool showAmount, float iconScale, float bounceDistanceFactor,
                                       std::function<void()> onComplete) = 0;
    // A short effect on the own farmer; at most one every half second, none while the
    // level-up window is up.
    virtual void PlayBuffEffectOnPlayer(const engine::Template& effect) = 0;
};

}  // namespace tolvan
