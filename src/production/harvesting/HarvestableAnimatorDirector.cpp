/*
 * Turns the events of a harvest into triggers on an animation state machine. Awake finds the
 * machine and keeps a handle to it; each event asks the handle again and does nothing when it
 * yields no machine, so an event without one is dropped, not kept for later.
 */
#include "production/harvesting/HarvestableAnimatorDirector.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void HarvestableAnimatorDirector::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<HarvestableAnimatorDirector>("Tolvan.HarvestableAnimatorDirector")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

// Looked up once, on the object or below it: an animator that is added later is not picked up by
// this director.
void HarvestableAnimatorDirector::Awake() { animator = gameObject()->GetComponentInChildren<engine::Animator>(true); }

void HarvestableAnimatorDirector::TriggerToolHit() {
    if (engine::Animator* machine = StateMachine()) machine->SetTrigger(ToolHitTrigger);
}

void HarvestableAnimatorDirector::TriggerRegrow() {
    if (engine::Animator* machine = StateMachine()) machine->SetTrigger(RegrowTrigger);
}

void HarvestableAnimatorDirector::TriggerDepleteImmediately() {
    if (engine::Animator* machine = StateMachine()) machine->SetTrigger(DepleteImmediatelyTrigger);
}

void HarvestableAnimatorDirector::TriggerFinishHarvesting() {
    engine::Animator* machine = StateMachine();
    if (machine == nullptr) return;
    // A hit still pending would play after the object is done.
    machine->ResetTrigger(ToolHitTrigger);
    machine->SetTrigger(HarvestingDoneTrigger);
}

void HarvestableAnimatorDirector::TriggerInteractionProcessAnim() {
    if (engine::Animator* machine = StateMachine()) machine->SetTrigger(HarvestingStartTrigger);
}

}  // namespace tolvan
