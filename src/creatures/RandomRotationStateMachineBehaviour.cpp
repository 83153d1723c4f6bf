/*
 * Hides a creature by scaling it to zero and stopping its animator, then shows it again after a
 * random delay. The first entry skips the hiding and jumps to a random point of the state instead.
 * Later entries start a countdown that OnStateUpdate advances, and both paths end in Reappear,
 * which restores scale and speed and turns the parent.
 */
#include "creatures/RandomRotationStateMachineBehaviour.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/time/Time.h"

namespace tolvan {

float RandomRotationStateMachineBehaviour::NextRotation(float drawnDegrees) {
    float turn = drawnDegrees;
    // After a last turn of 100, a draw of 120 is only 20 away and becomes 300, while 150 stays.
    // The starting value of -360 is at least 360 from a draw in 0 to 360, so the first turn is
    // left as drawn.
    if (std::abs(turn - lastRandomRotation) < MinTurnDifference) turn += 180.0f;
    lastRandomRotation = turn;
    return turn;
}

void RandomRotationStateMachineBehaviour::OnStateEnter(engine::Animator& animator,
                                                       const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    if (firstStateEnter) {
        // Cleared before Play, which starts this same state again, so that start cannot come back
        // into this branch.
        firstStateEnter = false;
        animator.Play(stateInfo.fullPathHash, layerIndex, engine::Random::Value());
        // Nothing was hidden yet: the creature keeps the size it has.
        savedScale = animator.transform()->localScale();
        Reappear(animator);
        return;
    }
    engine::Transform* body = animator.transform();
    // Scale and speed have to be saved before they are zeroed, since Reappear restores them from
    // these fields.
    savedScale = body->localScale();
    body->SetLocalScale(engine::Vector3{});
    savedSpeed = animator.speed;
    animator.speed = 0.0f;
    countdownTimer = 0.0f;
    randomDelay = MaxLoopDelay * engine::Random::Value();
    isDelaying = true;
}

void RandomRotationStateMachineBehaviour::OnStateUpdate(engine::Animator& animator,
                                                        const engine::AnimatorStateInfo& /*stateInfo*/,
                                                        int /*layerIndex*/) {
    if (!isDelaying) return;
    countdownTimer += engine::Time::deltaTime();
    if (randomDelay < countdownTimer) {
        isDelaying = false;
        Reappear(animator);
    }
}

void RandomRotationStateMachineBehaviour::Reappear(engine::Animator& animator) {
    engine::Transform* body = animator.transform();
    body->SetLocalScale(savedScale);
    const float turn = NextRotation(engine::Random::Range(0.0f, 360.0f));
    // The turn is added to the parent's present rotation, about the vertical axis; a creature
    // without a parent reappears unturned.
    if (engine::Transform* parent = body->parent())
        parent->SetRotation(parent->rotation() * engine::Quaternion::Euler(0.0f, turn, 0.0f));
    animator.speed = savedSpeed;
}

}  // namespace tolvan
