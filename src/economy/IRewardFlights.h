#pragma once

// The icons of a granted reward flying from where it came from to the head-up display, and
// the short buff effect on the own farmer. The client implements it on the flying icons,
// the energy panel, the level bar, the storage button and the item popup
// (client/RewardFlights) and installs it at start-up (client/InstallPorts).

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Port.h"
#include "engine/math/Math.h"

namespace tolvan {

class RewardData;

namespace engine {
class Template;
class Transform;
}

class IRewardFlights : public Port<IRewardFlights> {
public:
    static constexpr const char* PortName = "IRewardFlights";

    virtual ~IRewardFlights() = default;

    // Items fly to the storage button, once it exists; before that they are logged and
    // dropped. Crops bounce less at their source than other items.
    virtual void HandleItemRewards(const std::vector<RewardData>& rewards) = 0;
    // The item popup presents the reward; kinds it cannot show are logged and skipped.
    virtual void ShowRewardPopup(const RewardData& reward) = 0;
    // The item popup of one chest reward, opened at once inside the chest screen `parent`
    // with a blurred background; `onFullyClosed` runs once when it has closed.
    virtual void ShowChestRewardPopup(const RewardData& reward, engine::Transform* parent,
                                      std::function<void()> onFullyClosed) = 0;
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
    // A reward shown from a slot of the open reward window tells the window it has left.
    virtual void NotifyRewardSpawn(const RewardData& /*reward*/) {}
};

}  // namespace tolvan
