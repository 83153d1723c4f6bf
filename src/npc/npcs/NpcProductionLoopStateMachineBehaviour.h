#pragma once

// The loop state of an NPC's work: counts the work clip's loops of one visit and leaves
// after the number drawn for it, and, at a point that works with the building, nudges the
// NPC's clip back into step with the building's production clip at most once a second.

#include "engine/animation/Animator.h"
#include "npc/npcs/NpcWorkStateBase.h"

namespace tolvan {

class NpcProductionLoopStateMachineBehaviour : public NpcWorkStateBase {
public:
    static constexpr float SyncIntervalSeconds = 1.0f;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // The building's clip length over the loop clip's; 1 when either has no length, so a
    // point without clips neither divides by zero nor turns its phase around.
    static float ClipsRatio(float buildingClipLength, float loopClipLength);
    // How far (in the NPC clip's normalized time) the NPC's clip must jump to meet the
    // building's phase; 0 when it is within one frame.
    static float SyncJump(float buildingTime, float npcTime, float clipsRatio, int visualLoops, float buildingClipLength,
                          float frameSeconds);

    int LoopCount() const { return loopCount; }
    bool PlayInfinitely() const { return playInfinitely; }
    float CurrentClipsRatio() const { return clipsRatio; }

private:
    void SyncClip(engine::Animator& animator, const ProductionAnimationPoint& point);

    int currentlyChosenProductionPointIndex = -1;
    int desiredLoops = 0;
    bool exiting = false;
    float clipsRatio = 1.0f;
    float lastSyncTime = 0.0f;
    bool playInfinitely = false;
    int loopCount = 0;
    engine::Animator::CullingMode lastCullingMode = engine::Animator::CullingMode::CullUpdateTransforms;
};

}  // namespace tolvan
