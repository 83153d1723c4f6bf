#pragma once

// The plain director of a harvestable object with an animation state machine: each event of
// the harvest fires its trigger. Added by the view when the object has a state machine and
// content gave it no other director.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "production/harvesting/IHarvestableObjAnimationDirector.h"

namespace tolvan {

namespace engine {
class Animator;
}

class HarvestableAnimatorDirector : public engine::Component, public IHarvestableObjAnimationDirector {
public:
    static constexpr const char* ToolHitTrigger = "ToolHitTrigger";
    static constexpr const char* RegrowTrigger = "RegrowTrigger";
    static constexpr const char* DepleteImmediatelyTrigger = "DepleteImmediatelyTrigger";
    static constexpr const char* HarvestingDoneTrigger = "HarvestingDoneTrigger";
    static constexpr const char* HarvestingStartTrigger = "HarvestingStartTrigger";

    // Registers "Tolvan.HarvestableAnimatorDirector" (once).
    static void RegisterType();

    void Awake() override;

    void InitObjView(HarvestableObjView* /*view*/) override {}
    void TriggerToolHit() override;
    void TriggerRegrow() override;
    void TriggerDepleteImmediately() override;
    void TriggerFinishHarvesting() override;
    void TriggerInteractionProcessAnim() override;

protected:
    engine::Animator* StateMachine() const { return animator.Get(); }
    engine::Handle<engine::Animator> animator;
};

}  // namespace tolvan
