#pragma once

// An experience bar: the level, the experience within it and its fill. A gain is split into
// one step per level; the steps fill the bar one after the other, a second each.

#include <deque>
#include <memory>
#include <vector>

#include "economy/ExperienceGainIncrement.h"
#include "economy/ExperienceModification.h"
#include "economy/records/IExperienceDesc.h"
#include "economy/RewardData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUiElement.h"

namespace tolvan {

class BaseExperienceBarUi : public BaseUiElement {
public:
    engine::Handle<engine::Text> progressBarLabel;
    engine::Handle<engine::Text> levelLabel;
    engine::Handle<engine::Slider> progressBar;
    // The template's fill time; the steps keep StepSeconds whatever it says.
    float DefaultBarFillDuration = 1.0f;

    static constexpr float StepSeconds = 1.0f;
    static constexpr float RewardArrivalSeconds = 2.3f;
    static constexpr float RewardBounceDistanceFactor = 1.2f;

    static void RegisterType();

    void Update() override;

    void ShowExperienceGained(const ExperienceModification& modification);
    void HandleXpReward(const RewardData& rewardData, bool levelUpReward);
    void AddExperienceGains(const std::vector<ExperienceGainIncrement>& gains);
    void SetExperienceDesc(std::shared_ptr<const IExperienceDesc> desc) { experienceDesc = std::move(desc); }
    void SetInitialViewState(const ExperienceModification& modification);
    void SetProgressBarValues(int level, int totalExperience);
    void SetViewState(const ExperienceGainIncrement& step);
    engine::Transform* GetTargetRectTransform() const;
    bool IsFilling() const { return filling; }
    std::size_t PendingSteps() const { return cachedGains.size(); }

protected:
    void OnCreate() override;
    std::shared_ptr<const IExperienceDesc> experienceDesc;

private:
    void BeginStep();
    void StopFill() { filling = false; }

    std::deque<ExperienceGainIncrement> cachedGains;
    bool filling = false;
    bool stepRunning = false;
    float stepElapsed = 0.0f;
    float stepFrom = 0.0f;
    float stepTo = 0.0f;
};

}  // namespace tolvan
