/*
 * RunAction fixes an end time once and IsDone waits for the clock to pass it. With idle clips
 * configured, one is drawn by weight and played; without them the action only waits and leaves the
 * animator alone. Where neither a clip nor a time is available, it logs the problem and ends at
 * once.
 */
#include "creatures/creature/CritterIdleAiAction.h"

#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan {

namespace {

std::string AnimatorObjectName(const engine::Animator* animator) {
    return animator != nullptr ? animator->gameObject()->name() : std::string("(Unknown)");
}

}  // namespace

CritterIdleAiAction::CritterIdleAiAction(CreatureBehaviour& creature)
    : CreatureAiAction(creature),
      idlePlaceholderString(creature.phIdle),
      idleOptions(creature.AiOptions().IdleOptions) {}

void CritterIdleAiAction::RunAction() {
    const float now = engine::Time::realtimeSinceStartup();
    engine::Animator* animator = Animator();
    if (idleOptions.HasIdleAnims) {
        chosenIdleClip = idleOptions.WeightedIdleAnims.Draw();
        if (chosenIdleClip) {
            // The configured time overrides the clip's length: a 4 s clip with a custom time of 10
            // s idles for 10 s.
            idleEndTime =
                now + (idleOptions.CustomIdleAnimLengthInSecs.Enabled ? idleOptions.CustomIdleAnimLengthInSecs.Value
                                                                      : chosenIdleClip->length);
            CreatureAnimation::Play(animator, idlePlaceholderString, chosenIdleClip, TriggerIdleHash);
            return;
        }
        // The draw gave no clip although clips are said to exist. A custom time isn't used as a
        // substitute here.
        std::string where = AnimatorObjectName(animator);
        if (animator != nullptr) {
            if (const engine::Transform* parent = animator->transform()->parent())
                where += " parent: " + parent->name();
        }
        engine::Debug::LogError("Found no idle clip for creature: " + where, animator);
        // IsDone compares strictly, so this ends the action as soon as the clock moves on.
        idleEndTime = now;
        return;
    }
    if (idleOptions.CustomIdleAnimLengthInSecs.Enabled) {
        idleEndTime = now + idleOptions.CustomIdleAnimLengthInSecs.Value;
        return;
    }
    engine::Debug::LogWarning("Critter + " + AnimatorObjectName(animator) +
                              " is trying to idle without having set an idle animation clip or a minimum idle time. "
                              "Idle time will be 0. You probably don't want that.");
    idleEndTime = now;
}

// Before RunAction the end time is infinity, so only the done flag can end it.
bool CritterIdleAiAction::IsDone() const { return isDone || engine::Time::realtimeSinceStartup() > idleEndTime; }

}  // namespace tolvan
