#pragma once

// The head-up display's energy panel: the energy bar with its number, the refill and
// energy-shop buttons, and the refill countdown. Rewards of energy show once their flying
// icons have landed; those that come with a level-up wait until the level-up screen closes.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/events/EventPayload.h"
#include "economy/RewardData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class EnergyDesc;
class EnergyRefillPopupUi;
class TolvanButton;

class PlayerStatusUi : public BaseUi {
public:
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> staminaText;
    engine::Handle<engine::Animator> staminaAnimator;
    // Font materials of the number: at or below 0, up to the limit, above it.
    std::string emptyBarMaterial;
    std::string normalBarMaterial;
    std::string overfilledMaterial;
    engine::Handle<TolvanButton> energyShopButton;
    engine::Handle<TolvanButton> energyRefillButton;
    // Holding it explains the energy.
    engine::Handle<engine::RectTransform> energyBarArea;

    static constexpr float RewardArrivalSeconds = 2.3f;
    static constexpr float BonusRewardArrivalSeconds = 3.3f;
    static constexpr float RewardBounceDistanceFactor = 1.2f;

    static void RegisterType();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void HandleEnergyReward(const RewardData& rewardData, bool levelUp);
    void HandleLevelUpEnergyReward();
    void SetRefillButtonsEnabled(bool enabled);
    // Milliseconds until the next automatic restore; 0 without a restore interval.
    int64_t GetAutoRegenerationTimeLeft() const;
    // What the refill popup's timer counts: the time to the next restore, a second early,
    // never below zero; zero at or above the limit.
    int64_t RefillCountdownMillis() const;
    std::string RefillCountdownText() const;
    void HandleEnergySet(const EventPayload& data);

    int CurrentDisplayEnergy() const { return currentDisplayEnergy; }
    bool IsAnimating() const { return animating; }

private:
    void ReceiveEnergyReward(const RewardData& rewardData);
    // The icon flies to the bar; where it lands the farmer glows and the bar sounds.
    void FlyRewardIcon(const RewardData& rewardData);
    // The refill popup, when it has been created.
    EnergyRefillPopupUi* RefillPopup() const;
    // Out of energy: the refill popup with what one restore step would bring.
    void OfferRefill();
    void UpdateRefillCountdown();
    void UpdateEnergyAnimation();
    // Restarts the count towards the energy model's current energy.
    void StartEnergyAnimation();
    void ShowEnergy(float value, int total);
    int Limit() const;

    std::shared_ptr<const EnergyDesc> energyDesc;
    std::deque<RewardData> levelUpEnergyRewards;
    int currentEnergy = 0;
    int currentDisplayEnergy = 0;
    bool animating = false;
    float animationT = 0.0f;
    int animationStart = 0;
    int animationEnd = 0;
    int animationTotal = 0;
};

}  // namespace tolvan
