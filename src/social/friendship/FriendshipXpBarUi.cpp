/*
 * Plays a friendship gain as a bar that fills level by level, then closes and lets the popup queue
 * go on. ShowFriendXpGained sets the state from before the gain and schedules everything up front:
 * one StartStep per filled level, then the closing, then the hand-on to the next popup. StartStep
 * runs the tween, and UpdateProgressBar writes label, fill and level together so that they agree.
 * The delayed actions reach the bar through a handle, so they do nothing once it is destroyed.
 */
#include "social/friendship/FriendshipXpBarUi.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/anim/AnimHashes.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UiPresenter.h"
#include "avatars/FarmerView.h"
#include "social/FarmerPortraitGenerator.h"
#include "social/FriendRelation.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void FriendshipXpBarUi::RegisterType() {
    // Registers once through the static flag, with the base element first because the entry below
    // names it as its base.
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        engine::TypeRegistry::Register<FriendshipXpBarUi>("Tolvan.FriendshipXpBarUi")
            .Base<BaseUiElement>()
            .Field("progressBar", &FriendshipXpBarUi::progressBar)
            .Field("progressBarLabel", &FriendshipXpBarUi::progressBarLabel)
            .Field("levelLabel", &FriendshipXpBarUi::levelLabel)
            .Field("myAvatar", &FriendshipXpBarUi::myAvatar)
            .Field("otherAvatar", &FriendshipXpBarUi::otherAvatar)
            .Field("barParticleFx", &FriendshipXpBarUi::barParticleFx);
        return true;
    }();
    (void)registered;
}

void FriendshipXpBarUi::OnCreate() {
    BaseUiElement::OnCreate();
    // Gives the base element the animator parameter to use for showing.
    showParameterBoolNameHash = AnimHashes::Show;
    if (progressBar) progressBar->SetValue(0.0f);
    SetParticleEmission(false);
    // Shown only through the popup queue; the template may leave it active.
    gameObject()->SetActive(false);
}

float FriendshipXpBarUi::ShowSeconds(std::size_t steps) {
    // Zero steps need their own case: steps is unsigned, so steps - 1 would wrap round to a huge
    // number. With 3 steps the result is two spacings plus the first delay plus the hold, which is
    // the start of the last step plus the hold. The hold therefore has to cover the last step's
    // tween as well.
    if (steps == 0) return HoldAfterLastStepSeconds;
    return StepSpacingSeconds * static_cast<float>(steps - 1) + FirstStepDelaySeconds + HoldAfterLastStepSeconds;
}

void FriendshipXpBarUi::ShowFriendXpGained(const std::shared_ptr<FriendRelation>& relation) {
    UiManager* ui = Game::UI().Get();
    if (relation == nullptr || ui == nullptr) return;
    if (FarmerView* me = Game::Me().Get()) Game::FarmerPortraitGenerator().GeneratePortrait(*me, myAvatar, IconSnapshotAlignment::Center);
    // A farmer who has left costs only the portrait; the numbers come from the relation, so the
    // bar still plays.
    if (FarmerView* other = Game::GetPlayerById(relation->PlayerId).Get()) {
        Game::FarmerPortraitGenerator().GeneratePortrait(*other, otherAvatar, IconSnapshotAlignment::Center);
    } else {
        engine::Debug::LogError("Could not render player avatar as no FarmerView for playerId " +
                                std::to_string(relation->PlayerId) + " was found");
    }
    // Has to come before the bar is activated, or it would appear with the values of the previous
    // gain.
    SetPreTweenViewState(*relation);
    // The popup queue opens the bar right after this set-up.
    gameObject()->SetActive(true);

    const auto steps = relation->DissectLevelUps();
    const int32_t maxLevel = relation->MaxLevel();
    const engine::Handle<FriendshipXpBarUi> self(this);
    // Start times are evenly spaced: step 0 starts after the first delay, step 2 two spacings
    // later. The spacing is fixed and does not wait for a tween to end.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Copied, because the vector is gone when the action runs.
        const ExperienceGainIncrement step = steps[k];
        ui->AddTimeDelayedAction(
            [self, step, maxLevel] {
                if (FriendshipXpBarUi* bar = self.Get()) bar->StartStep(step, step.level == maxLevel);
            },
            StepSpacingSeconds * static_cast<float>(k) + FirstStepDelaySeconds, true);
    }
    const float showSeconds = ShowSeconds(steps.size());
    ui->AddTimeDelayedAction(
        [self] {
            FriendshipXpBarUi* bar = self.Get();
            if (bar == nullptr) return;
            // The queue goes on only after the bar has had time to leave the screen.
            auto nextWindow = std::make_shared<LocalEvent<>>(std::move(bar->OnTriggerNextWindowAction));
            // The next-popup action was moved off the bar just before, so closing the bar is not
            // what starts the next popup. The shared pointer carries it to the second timer, after
            // the closing has had its time.
            bar->Close();
            UiManager* manager = Game::UI().Get();
            if (manager == nullptr) return;
            manager->AddTimeDelayedAction(
                [self, nextWindow] {
                    if (FriendshipXpBarUi* closed = self.Get()) closed->HandOnQueue(*nextWindow);
                },
                NextWindowDelaySeconds, true);
        },
        showSeconds, true);
}

// The missing handler is only logged; Post is still called.
void FriendshipXpBarUi::HandOnQueue(LocalEvent<>& nextWindow) {
    if (!nextWindow.HasHandlers())
        engine::Debug::Log(
            "OnTriggerNextWindowAction() is null. Not sure if this causes errors. Logging this for future debugging");
    nextWindow.Post();
}

void FriendshipXpBarUi::StartStep(const ExperienceGainIncrement& step, bool isMaxLevel) {
    SetParticleEmission(true);
    UpdateProgressBar(step.progressbarPrevious, step.progressBarMax, step.level, isMaxLevel);
    const float width = static_cast<float>(step.progressBarMax);
    // The tween runs over fractions of the level's width: from 30 to 100 points of 100 it goes
    // from 0.3 to 1.0. A width of 0 gives 0 for both ends and avoids a division by zero.
    const float from = width > 0.0f ? static_cast<float>(step.progressbarPrevious) / width : 0.0f;
    const float to = width > 0.0f ? static_cast<float>(step.progressbarCurrent) / width : 0.0f;
    // Starts empty, so the first frame always writes the label, even for 0 points. It is shared so
    // that copies of the callback see the same last value.
    auto lastShown = std::make_shared<std::optional<int32_t>>();
    engine::TweenManager::Value(
        gameObject(), from, to, StepSeconds,
        [this, step, isMaxLevel, lastShown](float v) {
            // The cast cuts off the fraction: half of 25 points shows as 12. Many frames give the
            // same whole number, and the label is set again only when it changes.
            const auto xp = static_cast<int32_t>(static_cast<float>(step.progressBarMax) * v);
            if (*lastShown != xp) {
                *lastShown = xp;
                UpdateProgressBar(xp, step.progressBarMax, step.level, isMaxLevel);
            }
            // Has to follow the update above, which sets the fill from whole points and would make
            // the bar jump. This puts the exact fraction back, or a full bar at the highest level.
            if (progressBar) progressBar->SetValue(isMaxLevel ? 1.0f : v);
        })
        .SetIgnoreTimeScale(true)
        .SetOnComplete([self = engine::Handle<FriendshipXpBarUi>(this), step, isMaxLevel] {
            // The final update uses the step's own end value, since cutting off fractions during
            // the tween can leave the label a point short.
            FriendshipXpBarUi* bar = self.Get();
            if (bar == nullptr) return;
            bar->SetParticleEmission(false);
            bar->UpdateProgressBar(step.progressbarCurrent, step.progressBarMax, step.level, isMaxLevel);
            // One line per filled level: the tween's frames would say the same sixty times.
            const std::string shown = bar->progressBarLabel ? bar->progressBarLabel->text() : std::string();
            engine::UiPresenter::Notice("friendship bar: level " + std::to_string(step.level) + ", " + shown);
        });
}

void FriendshipXpBarUi::SetPreTweenViewState(const FriendRelation& relation) {
    const IExperienceDesc* curve = relation.Curve();
    // Without a curve there are no levels to work out, so the bar shows "0/0" at level 0 and stays
    // empty.
    if (curve == nullptr) {
        UpdateProgressBar(0, 0, 0, false);
        return;
    }
    // Goes back to the total before the gain. With 130 points now and a gain of 50, before is 80;
    // if the level reached at 80 starts at 60 and is 40 wide, the bar starts at "20/40".
    const int32_t before = relation.Experience - relation.LastExpDelta;
    const int32_t level = curve->GetLevel(before);
    const int32_t width = curve->GetExpForLevelRelative(level + 1);
    // Capped at the width, so a total beyond the level's end shows a full bar and not more points
    // than fit.
    const int32_t current = std::min(before - curve->GetExpForLevel(level), width);
    // The text for the highest level shows here only when nothing was gained. A gain that has just
    // reached it starts from numbers, so the filling can be seen.
    UpdateProgressBar(current, width, level, relation.IsMaxed() && relation.LastExpDelta == 0);
}

// At the highest level the points are ignored, the bar is full and a fixed text replaces the
// numbers. Otherwise 20 of 40 gives "20/40" and a fill of 0.5, and a maximum of 0 gives an empty
// bar instead of a division by zero.
void FriendshipXpBarUi::UpdateProgressBar(int32_t currentXp, int32_t maxXp, int32_t level, bool isMaxLevel) {
    std::string label;
    float fill = 1.0f;
    if (isMaxLevel) {
        label = Loca::GetExternal("friendship_xp_bar.max_level_reached");
    } else {
        label = std::to_string(currentXp) + "/" + std::to_string(maxXp);
        fill = maxXp != 0 ? static_cast<float>(currentXp) / static_cast<float>(maxXp) : 0.0f;
    }
    if (progressBarLabel) progressBarLabel->SetText(label);
    if (progressBar) progressBar->SetValue(fill);
    if (levelLabel) levelLabel->SetText(std::to_string(level));
}

void FriendshipXpBarUi::SetParticleEmission(bool enabled) {
    // The effect is optional: without a particle system this does nothing.
    if (engine::ParticleSystem* particles = barParticleFx.Get()) particles->emission.enabled = enabled;
}

}  // namespace tolvan
