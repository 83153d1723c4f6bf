/*
 * Turns the building's clip progress into a point in real time on entry, then polls for that point
 * on each update and fires the exit trigger once. The two callbacks share exitTime and two flags,
 * so an update does nothing until an entry has finished its calculation.
 */
#include "npc/npcs/NpcSyncWithProductionAnimBehaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/time/Time.h"

namespace tolvan {

// Progress 2.6 with two cycles in a 4 s clip: the fraction is 0.6, a cycle is 0.5 long, 0.1 of it
// has passed, and the remaining 0.4 makes 1.6 s. Exactly on a cycle start the result is a full
// cycle, 2 s here, not zero.
float NpcSyncWithProductionAnimBehaviour::WaitingTime(float buildingProgress, int visualLoops, float clipLength) {
    if (clipLength <= 0.0f) return 0.0f;
    const float p = buildingProgress - std::floor(buildingProgress);
    const float s = 1.0f / static_cast<float>(std::max(1, visualLoops));
    return (s - std::fmod(p, s)) * clipLength;
}

void NpcSyncWithProductionAnimBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    onStateEnterFinished = false;
    exitTriggered = false;
    engine::Animator* building = SyncData.HomeViewAnimator.Get();
    const ProductionAnimationPoint* chosenPoint = ChosenPoint(animator);
    if (building == nullptr || chosenPoint == nullptr) return;
    const float progress =
        building->GetCurrentAnimatorStateInfo(SyncData.BuildingProductionClipLayer).normalizedTime;
    const int loops = VisualLoopsOf(*chosenPoint);
    const float waiting = WaitingTime(progress, loops, SyncData.BuildingProductionClipLength);
    // One frame is taken off so that the trigger fires a frame early. With a wait of zero the time
    // has already passed, and the first update leaves.
    exitTime = engine::Time::realtimeSinceStartup() + waiting - engine::Time::deltaTime();
    engine::Debug::Log("NPC waits for the building's clip: progress " + std::to_string(progress) + ", length " +
                       std::to_string(SyncData.BuildingProductionClipLength) + " s, waiting " +
                       std::to_string(waiting) + " s, loops per run " + std::to_string(loops));
    // Raised last, so that OnStateUpdate never compares the clock with an exitTime left from an
    // earlier entry.
    onStateEnterFinished = true;
}

void NpcSyncWithProductionAnimBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!onStateEnterFinished || exitTriggered || engine::Time::realtimeSinceStartup() < exitTime) return;
    engine::Debug::Log("NPC starts its work cycle with the building's clip");
    animator.SetTrigger("TriggerWaitForSyncExit");
    exitTriggered = true;
}

}  // namespace tolvan
