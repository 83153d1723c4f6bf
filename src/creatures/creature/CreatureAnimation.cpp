/*
 * Swaps clips into a creature's animator and fires triggers, doing nothing when there is no
 * animator.
 */
#include "creatures/creature/CreatureAnimation.h"

#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"

namespace tolvan {

void CreatureAnimation::Play(engine::Animator* animator, std::string_view placeholder,
                             const engine::AnimationClipRef& clip, std::string_view trigger) {
    if (animator == nullptr || !clip) return;
    // The swap comes before the trigger; otherwise the triggered state could start on the clip
    // that was there before.
    GameObjectUtils::ReplaceAnimClip(animator, placeholder, clip);
    animator->SetTrigger(trigger);
}

void CreatureAnimation::Trigger(engine::Animator* animator, std::string_view trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

}  // namespace tolvan
