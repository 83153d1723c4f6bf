/*
 * Starting the action picks a point to look at, turns the creature towards it, triggers the
 * reaction clip and stops the agent. After that only the clock matters: RunAction stores an end
 * time and IsDone compares the current time with it, so the action needs no per-frame work of its
 * own.
 */
#include "creatures/creature/CreaturePlayReactionAiAction.h"

#include <optional>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/TweenManager.h"
#include "engine/camera/Camera.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "world/scene/LevelController.h"

namespace tolvan {

CreaturePlayReactionAiAction::CreaturePlayReactionAiAction(CreatureBehaviour& creature)
    : CreatureAiAction(creature), clickReactionOptions(creature.AiOptions().HasClickReactionOptions) {}

void CreaturePlayReactionAiAction::RunAction() {
    CreatureBehaviour* creature = Creature();
    if (creature == nullptr) {
        SetDone();
        return;
    }
    // Stays empty when the option names neither target or when the farmer, level or camera is
    // missing. The creature then keeps its facing and still plays the clip.
    std::optional<engine::Vector3> lookPoint;
    if (clickReactionOptions.TurnTowards == TurnDirectionOption::TurnToPlayer) {
        if (const FarmerView* me = Game::Me().Get()) lookPoint = me->transform()->position();
    } else if (clickReactionOptions.TurnTowards == TurnDirectionOption::TurnToCamera) {
        const LevelController* level = Game::LevelController().Get();
        const engine::Camera* camera = level != nullptr ? level->CamMain.Get() : nullptr;
        if (camera != nullptr) lookPoint = camera->transform()->position();
    }
    if (lookPoint) TurnTowards(*lookPoint);
    // Without a clip the reaction ends at once instead of never.
    const engine::AnimationClipRef& clip = clickReactionOptions.ClickReactionAnim;
    CreatureAnimation::Play(Animator(), creature->phClick, clip, triggerClickReactionHash);
    // A clip of 2 s started at 100 s gives 102 s. IsDone must read the same clock, since the two
    // values are compared directly.
    timeOut = engine::Time::realtimeSinceStartup() + (clip ? clip->length : 0.0f);
    actionStarted = true;
    StopAgent();
}

void CreaturePlayReactionAiAction::TurnTowards(engine::Vector3 lookPoint) {
    engine::Transform* transform = Creature()->transform();
    // Running tweens go first, so an earlier rotation can't pull against the new one.
    engine::TweenManager::CancelAll(transform->gameObject());
    // Levelling the point keeps the creature upright: a camera high above would otherwise tilt its
    // body upwards.
    lookPoint.y = transform->position().y;
    const engine::Vector3 forward = lookPoint - transform->position();
    // A point straight above or below leaves a zero vector, which has no direction to turn to.
    if (forward.sqrMagnitude() <= 0.0f) return;
    const engine::Quaternion to = engine::Quaternion::LookRotation(forward, engine::Vector3::up);
    engine::TweenManager::RotateLocal(transform, to, TurnSeconds);
}

bool CreaturePlayReactionAiAction::IsDone() const {
    if (isDone) return true;
    if (!actionStarted) return false;
    return engine::Time::realtimeSinceStartup() > timeOut;
}

}  // namespace tolvan
