/*
 * Runs the energy panel: number, bar, font material, refill popup and the arrival of energy
 * rewards. HandleEnergySet notes each new energy at once and, for some changes, starts an
 * animation that Update carries on frame by frame. currentEnergy is therefore the energy last
 * reported and currentDisplayEnergy the number on screen, and the two can differ for a while.
 * Other rises start no animation there; for a reward, ReceiveEnergyReward starts it after the
 * icon's flight. Level-up rewards wait in a queue until HandleLevelUpEnergyReward is called.
 */
#include "ui/hud/PlayerStatusUi.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Energy.h"
#include "economy/IRewardFlights.h"
#include "economy/records/EnergyDesc.h"
#include "engine/animation/Easing.h"
#include "engine/app/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "economy/ui/ShopUi.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/tooltips/TooltipHelper.h"
#include "services/audio/AudioManager.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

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
    // Without a design database energyDesc stays null, and limit, restore amount and interval all
    // count as 0.
    if (DesignDB* designDb = GetDesignDb()) energyDesc = designDb->EnergyDesc();
    // Untyped: a payload of another type is reported with the type it has.
    Game::EventBus().Subscribe(TolvanEvent::EnergySet, EventHandler(this, &PlayerStatusUi::HandleEnergySet));
    if (energyRefillButton)
        energyRefillButton->AddListener([self = engine::Handle<PlayerStatusUi>(this)] {
            // A full bar has nothing to refill.
            PlayerStatusUi* panel = self.Get();
            if (panel == nullptr || Game::Energy().CurrentEnergy >= panel->Limit()) return;
            if (UiManager* ui = Game::UI().Get()) ui->OpenElement<EnergyRefillPopupUi>();
        });
    if (energyShopButton) energyShopButton->AddListener([] { ShopUi::OpenTab(ShopType::Energy); });
    // The energy may have arrived before the panel: it counts up from 0 like the first event
    // would, and the remembered energy stays 0, so that the next rise still counts.
    if (Game::Energy().CurrentEnergy != 0) StartEnergyAnimation();
}

void PlayerStatusUi::Start() {
    // Needs energyDesc from Awake. The callback holds its own copy of that pointer and does not
    // reach back into the panel.
    TooltipHelper::AttachHudDescriptionTooltip(energyBarArea.Get(),
                                               [desc = energyDesc] { return static_cast<const ObjDesc*>(desc.get()); });
}

void PlayerStatusUi::OnDestroy() {
    // The handler is built from the same object and method as in Awake, which is how the bus can
    // find the one to remove.
    Game::EventBus().Unsubscribe(TolvanEvent::EnergySet, EventHandler(this, &PlayerStatusUi::HandleEnergySet));
}

int PlayerStatusUi::Limit() const { return energyDesc != nullptr ? energyDesc->GetLimitForCurrentLevel() : 0; }

void PlayerStatusUi::HandleEnergySet(const EventPayload& data) {
    const auto* change = data.As<EnergyChangeData>();
    // A payload of another type is logged and dropped before anything on the panel changes.
    if (change == nullptr) {
        engine::Debug::LogError(fmt::format(
            "Expected type StaminaChangeData as payload in TolvanEvent.StaminaDecreased event but received {0}",
            data.TypeName()));
        return;
    }
    using Reason = ::tolvan::Energy::Reason;
    const ::tolvan::Energy& energy = Game::Energy();
    EnergyRefillPopupUi* refill = RefillPopup();
    // A popup that already exists gets its new price at every energy event, whichever way the
    // energy went.
    if (refill != nullptr) refill->UpdatePrice();
    if (change->NewEnergy < change->OldEnergy) {
        if (change->Reason == Reason::DAMAGE && staminaAnimator) staminaAnimator->SetTrigger(AnimHashes::TakeDamage);
        // Any fall that ends at 0 or below opens the popup, whatever its reason.
        if (change->NewEnergy <= 0) OfferRefill();
        StartEnergyAnimation();
    } else if (currentEnergy == 0 || change->Reason == Reason::AUTOREGENERATION) {
        // currentEnergy still holds the value of the previous event here. A rise from 0 or by
        // regeneration animates at once; a reward that lifts 20 to 50 leaves 20 on screen until
        // ReceiveEnergyReward starts the count.
        StartEnergyAnimation();
    }
    // Has to follow the branches above, which compare with the old value. It is read from the game
    // and not from the payload.
    currentEnergy = energy.CurrentEnergy;
    if (!staminaText) return;
    if (currentEnergy <= 0) {
        staminaText->fontMaterial = emptyBarMaterial;
        if (energy.FreeEnergyRefills > 0) Game::EventBus().Post<TolvanEvent::OnFirstFreeEnergyRefill>();
    } else {
        // With a limit of 30, an energy of 30 is normal and 31 overfilled. The material follows
        // the real energy immediately, even while the number is still counting.
        staminaText->fontMaterial = currentEnergy > Limit() ? overfilledMaterial : normalBarMaterial;
    }
}

void PlayerStatusUi::StartEnergyAnimation() {
    animating = true;
    animationT = 0.0f;
    // Starting from the number on screen avoids a jump when a new change interrupts a run: stopped
    // at 14 on the way from 20 to 10, the next one goes on from 14. The limit is fixed for the run
    // as well.
    animationStart = currentDisplayEnergy;
    animationEnd = Game::Energy().CurrentEnergy;
    animationTotal = Limit();
}

// Looks for an existing popup and opens none, so callers have to expect null.
EnergyRefillPopupUi* PlayerStatusUi::RefillPopup() const {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->FindCachedUiElement<EnergyRefillPopupUi>() : nullptr;
}

void PlayerStatusUi::OfferRefill() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The amount is copied out first, so the popup's callback does not depend on the panel.
    const int32_t restoreAmount = energyDesc != nullptr ? energyDesc->restoreAmount : 0;
    ui->OpenElement<EnergyRefillPopupUi>([restoreAmount](EnergyRefillPopupUi& popup) {
        if (popup.amountText) popup.amountText->SetText("+" + std::to_string(restoreAmount));
    });
}

void PlayerStatusUi::Update() {
    UpdateRefillCountdown();
    UpdateEnergyAnimation();
}

void PlayerStatusUi::UpdateRefillCountdown() {
    EnergyRefillPopupUi* refill = RefillPopup();
    // This runs every frame, so it stops early unless the popup is actually visible.
    if (refill == nullptr || !refill->gameObject()->activeInHierarchy() || !refill->timerText) return;
    const std::string countdown = RefillCountdownText();
    // The text is set only when it differs, which spares the frames in which the countdown reads
    // the same.
    if (refill->timerText->text() != countdown) refill->timerText->SetText(countdown);
}

void PlayerStatusUi::UpdateEnergyAnimation() {
    if (!animating) return;
    // Checked before the step, so the frame that passes 1 still draws the exact end value and the
    // following frame stops the run.
    if (animationT > 1.0f) {
        animating = false;
        return;
    }
    // At 1.5 per second a run takes about two thirds of a second.
    animationT += engine::Time::deltaTime() * 1.5f;
    // The curve is fast first and slow at the end: halfway through, 1 - 0.5³ gives 0.875, so a
    // count from 0 to 40 already shows 35. The clamp keeps the last step from overshooting.
    const float eased = engine::Easing::Evaluate(engine::Ease::OutCubic, std::min(animationT, 1.0f));
    const float value =
        engine::Mathf::Lerp(static_cast<float>(animationStart), static_cast<float>(animationEnd), eased);
    ShowEnergy(value, animationTotal);
}

void PlayerStatusUi::ShowEnergy(float value, int total) {
    // The rounded number is kept as the start of the next animation, while the bar below uses the
    // unrounded value and moves smoothly.
    currentDisplayEnergy = engine::Mathf::RoundToInt(value);
    if (staminaText) {
        // 12 of 30 reads "12/30"; from the limit upwards the total is dropped, so 30 of 30 reads
        // "30".
        staminaText->SetText(total > currentDisplayEnergy ? fmt::format("{}/{}", currentDisplayEnergy, total)
                                                          : std::to_string(currentDisplayEnergy));
    }
    // Without a limit table the bar reads full while there is energy at all.
    if (slider) slider->SetValue(total > 0 ? value / static_cast<float>(total) : (value > 0.0f ? 1.0f : 0.0f));
}

void PlayerStatusUi::HandleEnergyReward(const RewardData& rewardData, bool levelUp) {
    // A level-up reward is only stored here; nothing flies or counts until
    // HandleLevelUpEnergyReward empties the queue.
    if (levelUp) {
        levelUpEnergyRewards.push_back(rewardData);
        return;
    }
    ReceiveEnergyReward(rewardData);
}

void PlayerStatusUi::HandleLevelUpEnergyReward() {
    while (!levelUpEnergyRewards.empty()) {
        // The reward is copied because pop_front destroys the element before it is used. The queue
        // is emptied in the order of arrival.
        const RewardData next = levelUpEnergyRewards.front();
        levelUpEnergyRewards.pop_front();
        ReceiveEnergyReward(next);
    }
}

void PlayerStatusUi::ReceiveEnergyReward(const RewardData& rewardData) {
    UiManager* ui = Game::UI().Get();
    // Without a UI manager there is nothing to time the arrival with, so the icon does not fly
    // either.
    if (ui == nullptr) return;
    FlyRewardIcon(rewardData);
    ui->AddTimeDelayedAction(
        [self = engine::Handle<PlayerStatusUi>(this)] {
            PlayerStatusUi* panel = self.Get();
            if (panel == nullptr) return;
            if (panel->staminaAnimator) panel->staminaAnimator->Play(AnimHashes::Restore);
            // The reward's amount is not added here: the run aims at the game's energy at this
            // moment, so rewards landing close together count up to the same total.
            panel->StartEnergyAnimation();
        },
        rewardData.IsDelayedBonusReward() ? BonusRewardArrivalSeconds : RewardArrivalSeconds, true);
}

void PlayerStatusUi::FlyRewardIcon(const RewardData& rewardData) {
    IRewardFlights* flights = IRewardFlights::Reach("PlayerStatusUi");
    if (flights == nullptr) return;
    // The icon flies to the panel's first child, or to the panel itself when it has none.
    engine::Transform* target = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    engine::Vector3 destination = target->position();
    destination.z = 0.0f;
    // Only the amount goes into the callback, since rewardData is a reference that may not outlive
    // this call.
    const int32_t amount = rewardData.amount;
    flights->SpawnFlyingRewardIcon(rewardData, destination, true, false, 1.0f, RewardBounceDistanceFactor, [amount] {
        FrontEnd* frontEnd = FrontEnd::Instance();
        const auto fx = frontEnd != nullptr ? frontEnd->VisualDB().FxPrefabs() : nullptr;
        if (fx != nullptr)
            if (IRewardFlights* landed = IRewardFlights::Reach("PlayerStatusUi")) landed->PlayBuffEffectOnPlayer(fx->BuffEnergy);
        if (AudioManager* audio = Game::AUDIO(); audio != nullptr && audio->AudioLinker)
            audio->Play(audio->AudioLinker->Ui.EnergyBarBuildup);
        engine::UiPresenter::Notice("reward: +" + std::to_string(amount) + " energy arrived at the energy panel");
    });
}

void PlayerStatusUi::SetRefillButtonsEnabled(bool enabled) {
    if (energyShopButton) energyShopButton->SetInteractable(enabled);
    if (energyRefillButton) energyRefillButton->SetInteractable(enabled);
}

int64_t PlayerStatusUi::GetAutoRegenerationTimeLeft() const {
    const int64_t interval = energyDesc != nullptr ? energyDesc->restoreInterval : 0;
    // When no next restore can be given, the time left counts as 0.
    return ::tolvan::Energy::TimeToNextRestore(ServerTime::GetCurrentServerTime(), Game::Energy().LastEnergyRestore,
                                               interval)
        .value_or(0);
}

int64_t PlayerStatusUi::RefillCountdownMillis() const {
    // At or above the limit there is nothing to wait for, whatever the time of the last restore.
    if (Game::Energy().CurrentEnergy >= Limit()) return 0;
    // The countdown runs one second ahead of the real time left: 5000 gives 4000, and 400 is held
    // at 0 instead of going negative.
    return std::max<int64_t>(0, GetAutoRegenerationTimeLeft() - 1000);
}

std::string PlayerStatusUi::RefillCountdownText() const {
    return TimeFormatter::FormatTimeString(RefillCountdownMillis(), false);
}

}  // namespace tolvan
