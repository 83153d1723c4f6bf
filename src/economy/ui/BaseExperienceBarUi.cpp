/*
 * Plays experience gains on a bar as a queue of timed steps. ShowExperienceGained turns a
 * modification into steps and hands them over after a delay; AddExperienceGains queues them and
 * starts the fill when the queue was empty. Update then animates the front step, removes it and
 * lets BeginStep take the next, until the empty queue ends the fill and posts OnExpBarFinished.
 * SetExperienceDesc has to come before a gain is shown, since the steps are worked out from that
 * table.
 */
#include "economy/ui/BaseExperienceBarUi.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "economy/IRewardFlights.h"
#include "services/audio/AudioManager.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void BaseExperienceBarUi::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        engine::TypeRegistry::Register<BaseExperienceBarUi>("Tolvan.BaseExperienceBarUi")
            .Base<BaseUiElement>()
            .Field("progressBarLabel", &BaseExperienceBarUi::progressBarLabel)
            .Field("levelLabel", &BaseExperienceBarUi::levelLabel)
            .Field("progressBar", &BaseExperienceBarUi::progressBar)
            .Field("DefaultBarFillDuration", &BaseExperienceBarUi::DefaultBarFillDuration);
        return true;
    }();
    (void)registered;
}

void BaseExperienceBarUi::OnCreate() {
    BaseUiElement::OnCreate();
    if (levelLabel) levelLabel->SetText("1");
    if (progressBarLabel) progressBarLabel->SetText("0/0");
    if (progressBar) progressBar->SetValue(0.0f);
    if (animator) animator->SetBool(AnimHashes::Show, true);
}

void BaseExperienceBarUi::ShowExperienceGained(const ExperienceModification& modification) {
    gameObject()->SetActive(true);
    if (experienceDesc == nullptr) {
        engine::Debug::LogError("BaseExperienceBarUi: no experience table to show the gain on");
        return;
    }
    // The steps are worked out now and copied into the delayed action, so a table set during the
    // wait does not change them.
    const std::vector<ExperienceGainIncrement> steps = modification.CalculateIncrements(*experienceDesc);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->AddTimeDelayedAction(
        [self = engine::Handle<BaseExperienceBarUi>(this), steps] {
            if (BaseExperienceBarUi* bar = self.Get()) bar->AddExperienceGains(steps);
        },
        RewardArrivalSeconds, true);
}

// The bar itself fills from the experience message; the icons only show where it came from.
void BaseExperienceBarUi::HandleXpReward(const RewardData& rewardData, bool /*levelUpReward*/) {
    IRewardFlights* flights = IRewardFlights::Reach("BaseExperienceBarUi");
    if (flights == nullptr) return;
    engine::Transform* target = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    // Copied out because the callback may run after rewardData, a reference, is gone.
    const int32_t amount = rewardData.amount;
    flights->SpawnFlyingRewardIcon(rewardData, target->position(), false, true, 1.0f, RewardBounceDistanceFactor,
                                   [amount] {
                                       if (AudioManager* audio = Game::AUDIO(); audio != nullptr && audio->AudioLinker)
                                           audio->Play(audio->AudioLinker->Ui.XpBarBuildup);
                                       engine::UiPresenter::Notice("reward: +" + std::to_string(amount) +
                                                                   " experience arrived at the level bar");
                                   });
}

void BaseExperienceBarUi::AddExperienceGains(const std::vector<ExperienceGainIncrement>& gains) {
    // A step stays in the queue until it is finished, so a queue that is not empty means a fill is
    // under way; new steps then just wait their turn.
    const bool wasEmpty = cachedGains.empty();
    for (const ExperienceGainIncrement& step : gains) cachedGains.push_back(step);
    if (!wasEmpty || gains.empty()) return;
    StopFill();
    filling = true;
    stepRunning = false;
    stepFrom = progressBar ? progressBar->value() : 0.0f;
    BeginStep();
}

void BaseExperienceBarUi::BeginStep() {
    if (cachedGains.empty()) {
        // Cleared before the event goes out, so a listener that adds gains at once can start a new
        // fill without it being switched off afterwards.
        filling = false;
        Game::EventBus().Post<TolvanEvent::OnExpBarFinished>();
        return;
    }
    const ExperienceGainIncrement& step = cachedGains.front();
    // 30 of 120 gives 0.25; the cast keeps this from being an integer division, and a maximum of 0
    // gives an empty bar.
    stepTo = step.progressBarMax > 0 ? static_cast<float>(step.progressbarCurrent) / step.progressBarMax : 0.0f;
    if (stepFrom > stepTo) engine::Debug::LogWarning("Progressbar is moving backwards");
    SetViewState(step);
    stepElapsed = 0.0f;
    stepRunning = true;
}

void BaseExperienceBarUi::Update() {
    if (!filling || !stepRunning) return;
    stepElapsed += engine::Time::deltaTime();
    // Copied, not referenced: levelUp is still read after pop_front has destroyed the queue's
    // element.
    const ExperienceGainIncrement step = cachedGains.front();
    const float t = std::min(stepElapsed / StepSeconds, 1.0f);
    if (progressBar) progressBar->SetValue(engine::Mathf::Lerp(stepFrom, stepTo, t));
    if (progressBarLabel) {
        const float shown = engine::Mathf::Lerp(static_cast<float>(step.progressbarPrevious),
                                                static_cast<float>(step.progressbarCurrent), t);
        progressBarLabel->SetText(fmt::format("{}/{}", engine::Mathf::RoundToInt(shown), step.progressBarMax));
    }
    // Time beyond the end of the step is dropped, since BeginStep sets the clock back to zero.
    if (stepElapsed < StepSeconds) return;
    cachedGains.pop_front();
    // After a level-up the next step starts from an empty bar; otherwise it goes on from where
    // this one ended.
    stepFrom = step.levelUp ? 0.0f : stepTo;
    BeginStep();
}

void BaseExperienceBarUi::SetInitialViewState(const ExperienceModification& modification) {
    SetProgressBarValues(modification.previousLevel, modification.previousExperience);
}

// totalExperience counts from the very start, so the experience at which the level begins is taken
// off. If level 3 begins at 200 and the next needs 150, a total of 260 shows 60/150 and a fill of
// 0.4. Without a table both figures are 0 and the bar stays empty.
void BaseExperienceBarUi::SetProgressBarValues(int level, int totalExperience) {
    const int needed = experienceDesc != nullptr ? experienceDesc->GetExpForLevelRelative(level + 1) : 0;
    const int reached = experienceDesc != nullptr ? experienceDesc->GetExpForLevel(level) : 0;
    if (levelLabel) levelLabel->SetText(std::to_string(level));
    if (progressBarLabel) progressBarLabel->SetText(fmt::format("{}/{}", totalExperience - reached, needed));
    if (progressBar) {
        progressBar->SetValue(needed != 0 ? static_cast<float>(totalExperience - reached) / needed : 0.0f);
    }
}

void BaseExperienceBarUi::SetViewState(const ExperienceGainIncrement& step) {
    if (progressBarLabel) progressBarLabel->SetText(fmt::format("{}/{}", step.progressbarCurrent, step.progressBarMax));
    if (levelLabel) levelLabel->SetText(std::to_string(step.level));
}

engine::Transform* BaseExperienceBarUi::GetTargetRectTransform() const {
    return levelLabel ? levelLabel->transform() : transform();
}

}  // namespace tolvan
