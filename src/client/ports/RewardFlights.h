#pragma once

// Reward icons flying to the head-up display: the currency bars, the energy panel and the
// level bar; items to the storage button; the item popup; the buff effect on the own farmer.

#include <cstdint>

#include "economy/IRewardFlights.h"

namespace tolvan {

class RewardFlights final : public IRewardFlights {
public:
    static constexpr int64_t PlayerBuffEffectCooldownTimeMs = 500;
    static constexpr float BuffEffectSeconds = 2.0f;
    // Crops drop close to their plot; other items bounce the default distance.
    static constexpr float CropBounceDistanceFactor = 0.15f;

    void HandleItemRewards(const std::vector<RewardData>& rewards) override;
    void ShowRewardPopup(const RewardData& reward) override;
    void ShowChestRewardPopup(const RewardData& reward, engine::Transform* parent,
                              std::function<void()> onFullyClosed) override;
    void HandleEnergyAndExp(const std::vector<RewardData>& rewards, bool levelUp) override;
    void SpawnFlyingRewardIcon(const RewardData& reward, engine::Vector3 destination, bool splitAmount,
                               bool showAmount, float iconScale, float bounceDistanceFactor,
                               std::function<void()> onComplete) override;
    void PlayBuffEffectOnPlayer(const engine::Template& effect) override;
    void NotifyRewardSpawn(const RewardData& reward) override;

    // Tells the reward icons' start which views are production buildings and plots, and
    // where the own farmer's marker shows.
    static void InstallRewardOrigins();

private:
    int64_t lastBuffPlayTime = 0;
};

}  // namespace tolvan
