/*
 * Answers a tap with an animator trigger, a sound and an optional callback, in that order; pointer
 * clicks and direct callers share OnTap.
 */
#include "creatures/anim/AnimalTapBehaviour.h"

#include "core/anim/AnimHashes.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void AnimalTapBehaviour::Awake() {
    animator = engine::Handle<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>(true));
}

void AnimalTapBehaviour::OnPointerClick(engine::PointerEventData&) { OnTap(); }

void AnimalTapBehaviour::OnTap() {
    if (engine::Animator* machine = animator.Get()) machine->SetTrigger(AnimHashes::TriggerTapHash);
    // A tap while the sound is playing still sets the trigger and runs TapAction; only the sound
    // is skipped.
    if (!tapReactionPlayer.IsPlaying()) tapReactionPlayer.Play(this);
    if (TapAction) TapAction();
}

}  // namespace tolvan
