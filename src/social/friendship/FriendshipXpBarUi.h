#pragma once

// The toast that fills the friendship bar with a gain, level by level, with the portraits
// of both farmers. It hands the popup queue on half a second after it closed.

#include <cstdint>
#include <memory>

#include "economy/ExperienceGainIncrement.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class FriendRelation;

class FriendshipXpBarUi : public BaseUiElement {
public:
    static constexpr float StepSeconds = 1.0f;
    static constexpr float StepSpacingSeconds = 2.0f;
    static constexpr float FirstStepDelaySeconds = 0.3f;
    static constexpr float HoldAfterLastStepSeconds = 2.0f;
    static constexpr float NextWindowDelaySeconds = 0.5f;

    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Text> progressBarLabel;
    engine::Handle<engine::Text> levelLabel;
    engine::Handle<engine::Image> myAvatar;
    engine::Handle<engine::Image> otherAvatar;
    engine::Handle<engine::ParticleSystem> barParticleFx;

    static void RegisterType();

    void ShowFriendXpGained(const std::shared_ptr<FriendRelation>& relation);
    void SetPreTweenViewState(const FriendRelation& relation);
    void UpdateProgressBar(int32_t currentXp, int32_t maxXp, int32_t level, bool isMaxLevel);
    void SetParticleEmission(bool enabled);
    // How long the bar shows for a gain split into `steps` steps.
    static float ShowSeconds(std::size_t steps);

protected:
    void OnCreate() override;

private:
    void StartStep(const ExperienceGainIncrement& step, bool isMaxLevel);
    void HandOnQueue(LocalEvent<>& nextWindow);
};

}  // namespace tolvan
