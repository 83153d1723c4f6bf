#pragma once

// The director of a harvestable object that plays plain named clips, without a state
// machine: a clip for standing ready, one for being worked, one for the tool's impact, one
// for the moment it is used up and one for lying depleted. Its clip player is set up when
// the component starts; triggers that come before (in the object's first frame) wait for it
// and play in their order.

#include <cstdint>
#include <memory>

#include "core/Flag.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "production/harvesting/IHarvestableObjAnimationDirector.h"

namespace tolvan {

class TimeDelayedAction;

class HarvestableObjSimpleAnimationDirector : public engine::Component, public IHarvestableObjAnimationDirector {
public:
    enum class State : int32_t { Harvestable = 0, HarvestingInProcess = 1, FinishHarvesting = 2, DepletedState = 3 };

    static constexpr const char* HarvestableStateName = "Harvestable";
    static constexpr const char* FinishHarvestingStateName = "FinishHarvesting";
    static constexpr const char* DepletedStateName = "Depleted";
    static constexpr const char* ToolImpactStateName = "ToolImpact";
    static constexpr const char* HarvestingInProcessStateName = "HarvestingInProcess";

    engine::AnimationClipRef HarvestableState;
    engine::AnimationClipRef FinishHarvesting;
    engine::AnimationClipRef DepletedState;
    engine::AnimationClipRef ToolImpact;
    engine::AnimationClipRef HarvestingInProcess;
    // Depleted objects let the farmers walk through where they stood.
    bool DisableNavMeshObstacleOnHarvest = false;
    engine::Handle<engine::NavMeshObstacle> NavMeshObstacle;

    // Registers "Tolvan.HarvestableObjSimpleAnimationDirector" (once).
    static void RegisterType();

    void Start() override;
    void OnDestroy() override;

    void InitObjView(HarvestableObjView* /*view*/) override {}
    void TriggerToolHit() override;
    void TriggerRegrow() override;
    void TriggerDepleteImmediately() override;
    void TriggerFinishHarvesting() override;
    void TriggerInteractionProcessAnim() override;

    State harvestingState = State::Harvestable;
    bool IsSetUp() const { return isSetup.IsTrue(); }
    engine::Animation* ClipPlayer() const { return clipPlayer.Get(); }

private:
    // Runs the clip work now when the clips are registered, else once they are.
    void WhenSetUp(void (HarvestableObjSimpleAnimationDirector::*work)());
    void PlayToolImpact();
    void PlayRegrow();
    void PlayDepleted();
    void PlayFinishHarvesting();
    void PlayInProcess();
    // False (with the warning "Couldn't trigger <what> on object: <name>") when it did not play.
    bool PlayOrWarn(const char* state, const char* what);
    void SetObstacleEnabled(bool value);
    void CancelPendingDepleted();

    Flag isSetup;
    engine::Handle<engine::Animation> clipPlayer;
    std::shared_ptr<TimeDelayedAction> runningDepletedAction;
};

}  // namespace tolvan
