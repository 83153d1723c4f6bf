/*
 * Runs one work state through the animator callbacks. Entry reads the chosen point, the wanted
 * loops and the ratio of the clip lengths; each update then uses them to correct the clip's phase
 * and to decide on leaving. Animator parameters carry the orders in and the exit trigger out,
 * while the members hold what lasts between callbacks. Entry must therefore come before update,
 * which relies on desiredLoops, clipsRatio and exiting as entry left them.
 */
#include "npc/npcs/NpcProductionLoopStateMachineBehaviour.h"

#include <cmath>
#include <string>

#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

float NpcProductionLoopStateMachineBehaviour::ClipsRatio(float buildingClipLength, float loopClipLength) {
    if (buildingClipLength <= 0.0f || loopClipLength <= 0.0f) return 1.0f;
    // A 4 s building clip over a 2 s loop gives 2: the NPC loops twice in one run of the
    // building's clip.
    return buildingClipLength / loopClipLength;
}

// Multiplying by the ratio turns the building's time into NPC loops, so both phases can be
// compared within one period. With a 4 s building clip, ratio 2 and two visual loops the period is
// 1; building time 0.3 gives target 0.6, NPC time 1.4 gives phase 0.4, and delta is 0.2. A 0.02 s
// frame adds 0.01, so the jump is 0.21.
float NpcProductionLoopStateMachineBehaviour::SyncJump(float buildingTime, float npcTime, float ratio, int visualLoops,
                                                       float buildingClipLength, float frameSeconds) {
    if (buildingClipLength <= 0.0f || ratio <= 0.0f) return 0.0f;
    const float d = 1.0f / static_cast<float>(visualLoops < 1 ? 1 : visualLoops);
    const float period = ratio * d;
    const float target = std::fmod(std::fmod(buildingTime * ratio, 1.0f), period);
    const float phase = std::fmod(std::fmod(npcTime, period), 1.0f);
    float delta = target - phase;
    if (delta > period * 0.5f) {
        delta -= d;
    } else if (delta < -period * 0.5f) {
        delta += d;
    }
    // Building length over ratio is the loop clip's length in seconds, which makes this one frame
    // in the NPC's normalized time. The guard at the top keeps both divisors above zero.
    const float oneFrame = frameSeconds / (buildingClipLength / ratio);
    if (std::fabs(delta) <= oneFrame) return 0.0f;
    return delta + oneFrame;
}

void NpcProductionLoopStateMachineBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                          int) {
    currentlyChosenProductionPointIndex = animator.GetInteger(ChosenPointIndexParameter);
    desiredLoops = animator.GetInteger("DesiredProductionLoops");
    const ProductionAnimationPoint* point = ChosenPoint(animator);
    const float loopLength = point != nullptr && point->ProductionLoopClip ? point->ProductionLoopClip->length : 0.0f;
    clipsRatio = ClipsRatio(SyncData.BuildingProductionClipLength, loopLength);
    exiting = false;
    // The flag marks a new visit and is consumed here, so that a later entry without it counts on
    // from loopCount and keeps the playInfinitely read at the visit's start.
    if (animator.GetBool("ResetProductionLoopState")) {
        animator.SetBool("ResetProductionLoopState", false);
        playInfinitely = animator.GetBool("HasInfiniteProductionLoops");
        loopCount = 1;
    } else {
        ++loopCount;
    }
}

void NpcProductionLoopStateMachineBehaviour::OnStateUpdate(engine::Animator& animator,
                                                           const engine::AnimatorStateInfo& stateInfo, int) {
    using CullingMode = engine::Animator::CullingMode;
    // Coming back from full culling the clip has stood still while the building's ran on.
    if (lastCullingMode == CullingMode::CullCompletely && animator.cullingMode != CullingMode::CullCompletely)
        lastSyncTime = 0.0f;
    lastCullingMode = animator.cullingMode;

    const ProductionAnimationPoint* point = ChosenPoint(animator);
    const float now = engine::Time::realtimeSinceStartup();
    if (point != nullptr && point->SyncNpcAndProductionAnimStart && !animator.IsInTransition(0) &&
        now - lastSyncTime > SyncIntervalSeconds) {
        SyncClip(animator, *point);
        lastSyncTime = now;
    }
    if (playInfinitely || exiting) return;
    // The whole part of normalizedTime counts finished loops. With desiredLoops 3, a looping clip
    // leaves once past 3.0, and a state entered anew for each loop leaves on its fourth entry. The
    // exiting flag keeps the trigger from being set again.
    if (stateInfo.normalizedTime > static_cast<float>(desiredLoops) || loopCount > desiredLoops) {
        animator.SetTrigger("TriggerExitProductionLoop");
        exiting = true;
    }
}

void NpcProductionLoopStateMachineBehaviour::SyncClip(engine::Animator& animator, const ProductionAnimationPoint& point) {
    engine::Animator* building = SyncData.HomeViewAnimator.Get();
    if (building == nullptr) return;
    const float buildingTime = building->GetCurrentAnimatorStateInfo(SyncData.BuildingProductionClipLayer).normalizedTime;
    const engine::AnimatorStateInfo current = animator.GetCurrentAnimatorStateInfo(0);
    const float npcTime =
        animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0).normalizedTime : current.normalizedTime;
    const float jump = SyncJump(buildingTime, npcTime, clipsRatio, VisualLoopsOf(point),
                                SyncData.BuildingProductionClipLength, engine::Time::deltaTime());
    if (jump == 0.0f) return;
    engine::Debug::LogWarning("NPC work clip out of step with the building: building " + std::to_string(buildingTime) +
                              ", NPC " + std::to_string(npcTime) + ", jump " + std::to_string(jump));
    // The jump is added to the full npcTime, whole loops included, so the loop test in
    // OnStateUpdate keeps its count.
    animator.Play(current.fullPathHash, 0, npcTime + jump);
}

}  // namespace tolvan
