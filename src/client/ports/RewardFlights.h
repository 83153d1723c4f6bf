#pragma once

// Reward icons flying to the head-up display: the currency bars, the energy panel and the
// level bar; and the buff effect on the own farmer.

#include <cstdint>

#include "economy/IRewardFlights.h"

namespace tolvan {

class RewardFlights final : public IRewardFlights {
public:
    static constexpr int64_t PlayerBuffEffectCooldownTimeMs = 500;
    static constexpr float BuffEffectSeconds = 2.0f;

    void FlyToCurrencyBar(const CurrencyDesc& currency, int32_t amount, int32_t effectDescId, int32_t sourceObjectId,
                          int slotIndex) override;
    void HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) override;
    void SpawnFlyingRewardIcon(const RewardData& reward, engine::Vector3 destination, bool splitAmount,
                               bool showAmount, float iconScale, float bounceDistanceFactor,
                               std::function<void()> onComplete) override;
    void PlayBuffEffectOnPlayer(const engine::Template& effect) override;

private:
    int64_t lastBuffPlayTime = 0;
};

}  // namespace tolvan
