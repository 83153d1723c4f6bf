#include "ui/hud/PlayerStatusUi.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Energy.h"
#include "economy/records/EnergyDesc.h"
#include "engine/animation/Easing.h"
#include "engine/app/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "economy/ui/ShopUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"

namespace tolvan {

void PlayerStatusUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        engine::TypeRegistry::Register<PlayerStatusUi>("Tolvan.PlayerStatusUi")
            .Base<BaseUi>()
            .Field("slider", &PlayerStatusUi::slider)
            .Field("staminaText", &PlayerStatusUi::staminaText)
            .Field("staminaAnimator", &PlayerStatusUi::staminaAnimator)
            .Field("emptyBarMaterial", &PlayerStatusUi::emptyBarMaterial)
            .Field("normalBarMaterial", &PlayerStatusUi::normalBarMaterial)
            .Field("overfilledMaterial", &PlayerStatusUi::overfilledMaterial)
            .Field("energyShopButton", &PlayerStatusUi::energyShopButton)
            .Field("energyRefillButton", &PlayerStatusUi::energyRefillButton)
            .Field("energyBarArea", &PlayerStatusUi::energyBarArea);
        return true;
    }();
    (void)registered;
}

void PlayerStatusUi::Awake() {
    if (DesignDB* designDb = GetDesignDb()) energyDesc = designDb->EnergyDesc();
    // Untyped: a payload of another type is reported with the type it has.
    Game::EventBus().Subscribe(TolvanEvent::EnergySet, EventHandler(this, &PlayerStatusUi::HandleEnergySet));
    if (energyRefillButton)
        energyRefillButton->AddListener([] {
            if (UiManager* ui = Game::UI().Get()) ui->OpenElement<EnergyRefillPopupUi>();
        });
    if (energyShopButton) energyShopButton->AddListener([] { ShopUi::OpenTab(ShopType::Energy); });
    // The energy may have arrived before the panel: it is shown, but the remembered energy
    // stays 0 until the first energy event, so that event animates whatever its reason.
    if (Game::Energy().CurrentEnergy != 0) StartEnergyAnimation();
}

void PlayerStatusUi::Start() {
    TooltipHelper::AttachHudDescriptionTooltip(energyBarArea.Get(),
                                               [desc = energyDesc] { return static_cast<const ObjDesc*>(desc.get()); });
}

void PlayerStatusUi::OnDestroy() {
    Game::EventBus().Unsubscribe(TolvanEvent::EnergySet, EventHandler(this, &PlayerStatusUi::HandleEnergySet));
}

int PlayerStatusUi::Limit() const { return energyDesc != nullptr ? energyDesc->GetLimitForCurrentLevel() : 0; }

void PlayerStatusUi::HandleEnergySet(const EventPayload& data) {
    const auto* change = data.As<EnergySetEventData>();
    if (change == nullptr) {
        engine::Debug::LogError(fmt::format(
            "Expected type StaminaChangeData as payload in TolvanEvent.StaminaDecreased event but received {}",
            data.TypeName()));
        return;
    }
    using Reason = ::tolvan::Energy::Reason;
    const ::tolvan::Energy& energy = Game::Energy();
    if (change->NewEnergy < change->OldEnergy) {
        if (change->Reason == Reason::DAMAGE && staminaAnimator) staminaAnimator->SetTrigger(AnimHashes::TakeDamage);
        StartEnergyAnimation();
    } else if (currentEnergy == 0 || change->Reason == Reason::AUTOREGENERATION) {
        StartEnergyAnimation();
    }
    currentEnergy = energy.CurrentEnergy;
    if (!staminaText) return;
    if (currentEnergy <= 0) {
        staminaText->fontMaterial = emptyBarMaterial;
        if (energy.FreeEnergyRefills > 0) Game::EventBus().Post<TolvanEvent::OnFirstFreeEnergyRefill>();
    } else {
        staminaText->fontMaterial = currentEnergy > Limit() ? overfilledMaterial : normalBarMaterial;
    }
}

void PlayerStatusUi::StartEnergyAnimation() {
    animating = true;
    animationT = 0.0f;
    animationStart = currentDisplayEnergy;
    animationEnd = Game::Energy().CurrentEnergy;
    animationTotal = Limit();
}

void PlayerStatusUi::Update() {
    if (!animating) return;
    if (animationT > 1.0f) {
        animating = false;
        return;
    }
    animationT += engine::Time::deltaTime() * 1.5f;
    const float eased = engine::Easing::Evaluate(engine::Ease::OutCubic, std::min(animationT, 1.0f));
    const float value =
        engine::Mathf::Lerp(static_cast<float>(animationStart), static_cast<float>(animationEnd), eased);
    ShowEnergy(value, animationTotal);
}

void PlayerStatusUi::ShowEnergy(float value, int total) {
    currentDisplayEnergy = engine::Mathf::RoundToInt(value);
    if (staminaText) {
        staminaText->SetText(total > currentDisplayEnergy ? fmt::format("{}/{}", currentDisplayEnergy, total)
                                                          : std::to_string(currentDisplayEnergy));
    }
    // Without a limit table the bar reads full while there is energy at all.
    if (slider) slider->SetValue(total > 0 ? value / static_cast<float>(total) : (value > 0.0f ? 1.0f : 0.0f));
}

void PlayerStatusUi::HandleEnergyReward(const RewardData& rewardData, bool levelUp) {
    if (levelUp) {
        levelUpEnergyRewards.push_back(rewardData);
        return;
    }
    ReceiveEnergyReward(rewardData);
}

void PlayerStatusUi::HandleLevelUpEnergyReward() {
    while (!levelUpEnergyRewards.empty()) {
        const RewardData next = levelUpEnergyRewards.front();
        levelUpEnergyRewards.pop_front();
        ReceiveEnergyReward(next);
    }
}

void PlayerStatusUi::ReceiveEnergyReward(const RewardData& rewardData) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->AddTimeDelayedAction(
        [self = engine::Handle<PlayerStatusUi>(this)] {
            PlayerStatusUi* panel = self.Get();
            if (panel == nullptr) return;
            if (panel->staminaAnimator) panel->staminaAnimator->Play(AnimHashes::Restore);
            panel->StartEnergyAnimation();
        },
        rewardData.IsDelayedBonusReward() ? BonusRewardArrivalSeconds : RewardArrivalSeconds, true);
}

void PlayerStatusUi::SetRefillButtonsEnabled(bool enabled) {
    if (energyShopButton) energyShopButton->SetInteractable(enabled);
    if (energyRefillButton) energyRefillButton->SetInteractable(enabled);
}

int64_t PlayerStatusUi::GetAutoRegenerationTimeLeft() const {
    const int64_t interval = energyDesc != nullptr ? energyDesc->restoreInterval : 0;
    if (interval <= 0) return 0;
    int64_t since = (ServerTime::GetCurrentServerTime() - Game::Energy().LastEnergyRestore) % interval;
    // A restore stamped ahead of the clock still counts within one interval.
    if (since < 0) since += interval;
    return interval - since;
}

int64_t PlayerStatusUi::RefillCountdownMillis() const {
    if (Game::Energy().CurrentEnergy >= Limit()) return 0;
    return std::max<int64_t>(0, GetAutoRegenerationTimeLeft() - 1000);
}

std::string PlayerStatusUi::RefillCountdownText() const {
    return TimeFormatter::FormatTimeString(RefillCountdownMillis(), false);
}

}  // namespace tolvan
