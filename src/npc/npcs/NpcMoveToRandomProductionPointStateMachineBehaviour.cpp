/*
 * Brings the agent to a work point while the state is active. Entering picks the point and sets
 * the destination; each update then runs the approach or, once the point is reached, the final
 * glide. Both end in Leave, which loads the point's clips and fires the trigger for the next
 * state. The points must be handed over before the state is entered, or updates do nothing. During
 * the glide this code moves the body itself with the agent's own updates off, and both Leave and
 * OnStateExit switch them on again.
 */
#include "npc/npcs/NpcMoveToRandomProductionPointStateMachineBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "npc/npcs/NpcView.h"

namespace tolvan {

namespace {

// The start transform serves as the identity of a point when the first choice is looked up in the
// list.
const engine::Transform* StartPointOf(const ProductionAnimationPoint& point) { return point.AnimationStartPoint.Get(); }

}  // namespace

void NpcMoveToRandomProductionPointStateMachineBehaviour::OnStateEnter(engine::Animator& animator,
                                                                      const engine::AnimatorStateInfo&, int) {
    // The agent sits on a parent of the animator's object and is searched for once, then kept as a
    // handle for later visits.
    if (!agentLookedUp) {
        agentLookedUp = true;
        agent = engine::Handle<engine::NavMeshAgent>(animator.GetComponentInParent<engine::NavMeshAgent>(true));
    }
    engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) return;
    // Stall tracking starts afresh on each visit; otherwise time spent at the last work point
    // would count as being stuck.
    stuckTrackingStart = engine::Time::realtimeSinceStartup();
    stuckTrackingPosition = navAgent->transform()->position();
    finalRotationTriggered = false;
    aboutToLeaveState = false;
    navAgent->SetEnabled(true);
    // Stays false if no point can be chosen, which keeps OnStateUpdate idle for the whole visit.
    onStateEnterFinished = false;
    // The floor of 0.1 keeps the reach test possible for an agent whose stopping distance is 0: it
    // then counts as near below 0.2.
    minimumStoppingDistance = std::max(navAgent->stoppingDistance, 0.1f);
    finalApproachStarted = false;

    const int chosen = ChoosePoint();
    if (chosen < 0) return;
    currentRandomPointChosen = chosen;
    const ProductionAnimationPoint& point = ProductionAnimationPoints[static_cast<std::size_t>(chosen)];
    animator.SetInteger(ChosenPointIndexParameter, chosen);
    if (const engine::Transform* start = StartPointOf(point)) navAgent->SetDestination(start->position());
    animator.SetBool("SyncNpcAndProductionAnimStart", point.SyncNpcAndProductionAnimStart);
    onStateEnterFinished = true;
}

// Returns an index into the points, or -1 if there are none. The handed-over first choice wins if
// it is in the list and is then used up; if it isn't found, it is kept for the next visit and a
// random point is taken.
int NpcMoveToRandomProductionPointStateMachineBehaviour::ChoosePoint() {
    const int count = static_cast<int>(ProductionAnimationPoints.size());
    if (ClosestStartPoint) {
        int match = -1;
        for (int i = 0; i < count; ++i)
            if (StartPointOf(ProductionAnimationPoints[static_cast<std::size_t>(i)]) == StartPointOf(*ClosestStartPoint))
                match = i;
        if (match >= 0) {
            ClosestStartPoint.reset();
            return match;
        }
    }
    if (count == 0) return -1;
    if (count == 1) return 0;
    // Draws until the index differs from the last one: with three points and 1 used last, the
    // result is 0 or 2. This needs at least two points, hence the returns above, as a single point
    // would loop forever.
    int next = currentRandomPointChosen;
    while (next == currentRandomPointChosen) next = engine::Random::Range(0, count);
    return next;
}

// True when the agent is close and has nearly stopped or has no path left. With a minimum distance
// of 0.1 and a speed of 3.5, that means less than 0.2 remaining and a squared velocity of at most
// 0.14. While a path is pending the remaining distance says nothing about the new target.
bool NpcMoveToRandomProductionPointStateMachineBehaviour::IsTargetReached(const engine::NavMeshAgent& navAgent) const {
    if (navAgent.pathPending()) return false;
    if (navAgent.remainingDistance() - 2.0f * minimumStoppingDistance >= 0.0f) return false;
    return !navAgent.hasPath() || navAgent.velocity().sqrMagnitude() <= 0.04f * navAgent.speed;
}

void NpcMoveToRandomProductionPointStateMachineBehaviour::OnStateUpdate(engine::Animator& animator,
                                                                       const engine::AnimatorStateInfo&, int) {
    engine::NavMeshAgent* navAgent = agent.Get();
    if (!onStateEnterFinished || ProductionAnimationPoints.empty() || aboutToLeaveState || navAgent == nullptr) return;
    // The list can be replaced by a shorter one while the state runs; the clamp turns index 3 of a
    // list now two long into 1.
    const int chosen = std::clamp(currentRandomPointChosen, 0, static_cast<int>(ProductionAnimationPoints.size()) - 1);
    const ProductionAnimationPoint& point = ProductionAnimationPoints[static_cast<std::size_t>(chosen)];
    // Once the glide has begun the reach test is skipped, because the body no longer follows the
    // agent and must not fall back to the approach.
    if (!finalApproachStarted && !IsTargetReached(*navAgent)) {
        Approach(animator, *navAgent, point);
        return;
    }
    if (!finalApproachStarted)
        engine::Debug::Log("NPC reached its work point (has path: " + std::string(navAgent->hasPath() ? "true" : "false") +
                           ", remaining: " + std::to_string(navAgent->remainingDistance()) + ")");
    FinalApproach(animator, *navAgent, point);
}

void NpcMoveToRandomProductionPointStateMachineBehaviour::Approach(engine::Animator& animator,
                                                                  engine::NavMeshAgent& navAgent,
                                                                  const ProductionAnimationPoint& point) {
    engine::Transform* body = navAgent.transform();
    const float remaining = navAgent.remainingDistance() - minimumStoppingDistance;
    const engine::Transform* start = StartPointOf(point);
    // Over the last 0.4 the body turns by distance, not by time. With 0.3 to go and a minimum of
    // 0.1, remaining is 0.2 and the turn is half done.
    if (start != nullptr && finalOrientationStartDistance > remaining) {
        // The starting rotation is taken once; blending from the already turned body each frame
        // would finish the turn far too early.
        if (!finalRotationTriggered) {
            finalRotationTriggered = true;
            finalRotationStart = body->rotation();
        }
        navAgent.updateRotation = false;
        body->SetRotation(engine::Quaternion::Slerp(finalRotationStart, start->rotation(),
                                                    (finalOrientationStartDistance - remaining) /
                                                        finalOrientationStartDistance));
    }
    const float now = engine::Time::realtimeSinceStartup();
    // Progress means moving more than a fifth of the speed, 0.7 at speed 3.5, from the last noted
    // position; both sides are squared to avoid a root. Each such move restarts the stall clock.
    const float progress = 0.2f * navAgent.speed;
    if (engine::Vector3(body->position() - stuckTrackingPosition).sqrMagnitude() > progress * progress) {
        stuckTrackingStart = now;
        stuckTrackingPosition = body->position();
    }
    if (now - stuckTrackingStart > StuckToleranceSeconds) {
        // A target just in front of the body replaces the unreachable one, so the agent doesn't
        // keep pushing towards it during the work clips.
        navAgent.SetDestination(body->position() + body->forward() * 0.01f);
        Leave(animator, navAgent, point);
    }
}

void NpcMoveToRandomProductionPointStateMachineBehaviour::FinalApproach(engine::Animator& animator,
                                                                       engine::NavMeshAgent& navAgent,
                                                                       const ProductionAnimationPoint& point) {
    engine::Transform* body = navAgent.transform();
    const float now = engine::Time::realtimeSinceStartup();
    if (!finalApproachStarted) {
        finalApproachStarted = true;
        // Dated back by one frame so that the first glide update already moves the body.
        finalApproachStartTime = now - engine::Time::deltaTime();
        finalApproachDistance = navAgent.remainingDistance();
        finalApproachStartPosition = body->position();
        finalApproachStartRotation = body->rotation();
        // With these left on, the agent would write its own position and rotation over the blended
        // ones.
        navAgent.updatePosition = false;
        navAgent.updateRotation = false;
    }
    // Share of the glide done at walking speed: a distance of 0.15 at speed 3 gives 0.4 after 0.02
    // seconds. A distance near zero counts as done at once, which avoids dividing by it.
    const float t = finalApproachDistance < 0.001f
                        ? 1.0f
                        : std::clamp((now - finalApproachStartTime) * navAgent.speed / finalApproachDistance, 0.0f, 1.0f);
    if (const engine::Transform* start = StartPointOf(point)) {
        body->SetPosition(engine::Vector3::Lerp(finalApproachStartPosition, start->position(), t));
        body->SetRotation(engine::Quaternion::Slerp(finalApproachStartRotation, start->rotation(), t));
    }
    if (t < 1.0f) return;
    // The agent's inner position is set to the body before Leave turns updates on again, or it
    // would pull the body back.
    navAgent.SetNextPosition(body->position());
    Leave(animator, navAgent, point);
}

void NpcMoveToRandomProductionPointStateMachineBehaviour::Leave(engine::Animator& animator,
                                                               engine::NavMeshAgent& navAgent,
                                                               const ProductionAnimationPoint& point) {
    // Blocks further updates until the next entry, so the trigger fires once per visit.
    aboutToLeaveState = true;
    // The clips must be in place before the trigger, since the states that follow play them.
    SetUpWorkClips(animator, point);
    navAgent.updatePosition = true;
    navAgent.updateRotation = true;
    animator.SetTrigger("TriggerProductionPointReached");
}

void NpcMoveToRandomProductionPointStateMachineBehaviour::SetUpWorkClips(engine::Animator& animator,
                                                                        const ProductionAnimationPoint& point) {
    // The in and out clips are optional. Without one the old clip stays in its slot, and the flag
    // tells the controller whether this point has its own.
    if (point.ProductionInClip) NpcView::ReplaceClip(&animator, "ph_production_anim_in", point.ProductionInClip, false);
    animator.SetBool("HasProductionInClip", point.ProductionInClip != nullptr);
    NpcView::ReplaceClip(&animator, "ph_production_anim_loop", point.ProductionLoopClip, false);
    if (point.ProductionOutClip) NpcView::ReplaceClip(&animator, "ph_production_anim_out", point.ProductionOutClip, false);
    animator.SetBool("HasProductionOutClip", point.ProductionOutClip != nullptr);

    // Both ends count: 2 and 4 can give 2, 3 or 4, because the random range leaves out its upper
    // bound and 1 is added.
    const int min = point.ProductionLoopsMinMax.x;
    const int max = point.ProductionLoopsMinMax.y;
    const bool endless = max == ProductionAnimationPoint::EndlessLoops;
    // A range given upside down draws its lower end rather than nothing.
    const int loops = endless ? ProductionAnimationPoint::EndlessLoops
                              : (max < min ? min : engine::Random::Range(min, max + 1));
    animator.SetInteger("DesiredProductionLoops", loops);
    animator.SetBool("HasInfiniteProductionLoops", point.LoopInfinitely);
    animator.SetBool("ResetProductionLoopState", true);
    engine::Debug::Log("Loop setup: Desired Loops: " +
                       (endless ? std::string("Infinite")
                                : std::to_string(loops) + " randomLoops: " + std::to_string(loops) +
                                      " min: " + std::to_string(min) + " max: " + std::to_string(max)));
}

// Also covers leaving the state in the middle of a glide, as when the work is stopped, where Leave
// never ran and the agent would stay detached from the body.
void NpcMoveToRandomProductionPointStateMachineBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                                                     int) {
    if (engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->updatePosition = true;
        navAgent->updateRotation = true;
    }
}

}  // namespace tolvan
